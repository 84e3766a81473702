#pragma once

namespace Core::Tests {
class Test;
}

namespace Models {
class TestVariant;
}

namespace Fuzz {

// Draws questions of the kind for the variant, as an instance does, until the kind gives none or maximum
// are drawn, and reads each one as its scene reads it.
void drawQuestions(Core::Tests::Test &kind, const Models::TestVariant *variant, int maximum);

} // namespace Fuzz
