#pragma once

#include <assimp/postprocess.h>

namespace Misc {

// What the importer makes of every model: triangles only, with normals where the file has none,
// checked, sorted by primitive type and with bounding boxes.
constexpr unsigned int modelImportFlags = aiProcess_Triangulate | aiProcess_GenNormals | aiProcess_ValidateDataStructure
    | aiProcess_SortByPType | aiProcess_GenBoundingBoxes;

} // namespace Misc
