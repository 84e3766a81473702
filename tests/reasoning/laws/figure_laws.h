#pragma once

#include <memory>

#include "tests/reasoning/laws/law.h"

namespace Tests::Reasoning::Laws {

// A law over line figures of type 36 to 43, its parameter -1; null for any other type.
std::unique_ptr<Law> makeFigureLaw(int type);

} // namespace Tests::Reasoning::Laws
