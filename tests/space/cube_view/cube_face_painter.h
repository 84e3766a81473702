#pragma once

#include <memory>
#include <vector>

#include <QtGlobal>

class QPainter;
class QRectF;

namespace Tests::Space {

// Paints the picture of one face of a cube view.
class CubeFacePainter
{
public:
    explicit CubeFacePainter(int face)
        : face(face)
    { }
    virtual ~CubeFacePainter() = default;
    Q_DISABLE_COPY_MOVE(CubeFacePainter)

    // Paints the whole picture into rect, the image's rectangle.
    virtual void paint(QPainter *painter, const QRectF &rect) = 0;

    // 0-5: front, top, back, left, bottom, right.
    const int face;
};

// The pictures of a cube's faces, one painter per face. Shared between the test object that made them
// and its items, so that they live as long as the longer-lived of the two.
using CubeFaces = std::vector<std::unique_ptr<CubeFacePainter>>;

} // namespace Tests::Space
