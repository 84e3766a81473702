#include "tests/attention/production_machine/test.h"

#include <limits>

#include <QDebug>

#include "core/questions/timed_question.h"
#include "models/test_variant.h"
#include "tests/attention/production_machine/question.h"

using namespace Qt::StringLiterals;

namespace Tests::Attention::ProductionMachine {

namespace {

// A signed 32-bit value compared as unsigned, so that -1 is no limit; read as 64 bits, a value up to
// the unsigned maximum is taken as it is rather than wrapped.
unsigned int readTotalLimit(const Models::TestVariant *variant)
{
    const QLatin1StringView name = "max_total_count_in_critical_zone"_L1;
    const qint64 value = variant->longParameter(name);
    if (value >= std::numeric_limits<qint32>::min() && value <= std::numeric_limits<quint32>::max())
        return static_cast<unsigned int>(value);
    qWarning().nospace().noquote() << "The parameter " << name << " is " << value << ", beyond 32 bits: it reads 0";
    return 0;
}

} // namespace

Core::Questions::Question *Test::generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
    const std::vector<Core::Questions::Question *> &)
{
    const unsigned int maxBlue = variant->intParameter("max_blue_count_in_critical_zone"_L1);
    const unsigned int maxTotal = readTotalLimit(variant);
    if (variant->questionsMaximum() == 0) {
        qWarning() << "A variant of no question has no time for one: no question is made";
        return nullptr;
    }
    return new Core::Questions::TimedQuestion(
        new Question(maxBlue, maxTotal, random), variant->effectiveAllottedTimeMs() / variant->questionsMaximum());
}

} // namespace Tests::Attention::ProductionMachine
