/*
 * Reads the variant's parameters, refuses those outside the limits of the kind, and hands the rest
 * to the function of the level. The checks come first because the level functions do not repeat
 * these limits.
 */
#include "tests/reasoning/mental_calculation/test.h"

#include <QDebug>

#include "models/test_variant.h"
#include "tests/reasoning/mental_calculation/levels.h"

using namespace Qt::StringLiterals;

namespace Tests::Reasoning::MentalCalculation {

Core::Questions::Question *Test::generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
    const std::vector<Core::Questions::Question *> &previousQuestions)
{
    // A level that does not read as a number becomes 0 and is refused below.
    const int level = variant->parameterValue("level"_L1).toInt();
    const int literalCount = variant->parameterValue("literal_count"_L1).toInt();
    const auto [minimum, maximum] = variant->parameterIntPair("literal_value_range"_L1);
    const quint64 askForDFrom = variant->parameterValue("ask_for_d_from"_L1).toULongLong();
    const bool allowProducts = variant->boolParameter("generate_multiplications"_L1);
    const bool endWithMultiplication = variant->boolParameter("end_with_multiplication"_L1);
    if (level < 1 || level > 4) {
        qWarning() << "The level" << level << "is none of 1 to 4: no question is made";
        return nullptr;
    }
    // Both ends are checked by size only, so a reversed range passes here.
    if (qAbs(qint64(minimum)) > largestLiteral || qAbs(qint64(maximum)) > largestLiteral) {
        qWarning().nospace() << "The literal range " << minimum << ";" << maximum << " goes beyond " << largestLiteral
                             << " either way: no question is made";
        return nullptr;
    }
    // The equation system counts its literals itself.
    if (level != 2 && literalCount > mostLiterals) {
        qWarning() << "A calculation of" << literalCount << "literals is beyond" << mostLiterals
                   << ": no question is made";
        return nullptr;
    }
    // The shape is filled by position: the closing multiplication comes before the permission for
    // products, the reverse of the order in which they are read above.
    const Parameters parameters { { minimum, maximum, endWithMultiplication, allowProducts }, literalCount,
        askForDFrom };
    switch (level) {
    case 1:
        return typedResult(parameters, random);
    case 2:
        // The questions already made give the number of this one, starting at 1.
        return equationSystem(parameters, quint64(previousQuestions.size()) + 1, random);
    case 3:
        return narrowestInterval(parameters, random);
    // Only level 4 gets here, as the check above refuses the rest.
    default:
        return containingIntervals(parameters, random);
    }
}

} // namespace Tests::Reasoning::MentalCalculation
