// The text bank of the reading comprehension kind: the input is written as its questions.txt and read as the
// bank constructs the kind, which then draws its questions as an instance does until none is left.

#include <cstddef>
#include <cstdint>

#include <QGuiApplication>

#include "fuzz/support/fuzz_environment.h"
#include "fuzz/support/question_draws.h"
#include "tests/verbal/text_bank/test.h"

using namespace Qt::StringLiterals;

namespace {

// More than the bank's draws for one instance.
constexpr int MaximumDraws = 64;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::setUpEnvironment();
    Fuzz::startApplication<QGuiApplication>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString path = Fuzz::writeScratchFile(u"questions.txt"_s, QByteArrayView(data, qsizetype(size)));
    Tests::Verbal::TextBank::Test kind(path);
    Fuzz::drawQuestions(kind, nullptr, MaximumDraws);
    return 0;
}
