// The line files of the short-answer and synonyms kinds: the first byte chooses the kind (even: the short
// questions' questions.txt, odd: the synonyms' words.txt), the rest is written as its file and read as the
// bank constructs the kind, which then draws its questions as an instance does until none is left.

#include <cstddef>
#include <cstdint>

#include <QGuiApplication>

#include "fuzz/support/fuzz_environment.h"
#include "fuzz/support/question_draws.h"
#include "tests/verbal/synonyms/test.h"
#include "tests/verbal/text_questions/test.h"

using namespace Qt::StringLiterals;

namespace {

// More than a run of either kind asks; the synonyms never run out, so the draws end there.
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
    if (size == 0)
        return 0;
    const QByteArrayView file(data + 1, qsizetype(size - 1));
    if (data[0] % 2 == 0) {
        Tests::Verbal::TextQuestions::Test kind(Fuzz::writeScratchFile(u"questions.txt"_s, file));
        Fuzz::drawQuestions(kind, nullptr, MaximumDraws);
    } else {
        Tests::Verbal::Synonyms::Test kind(Fuzz::writeScratchFile(u"words.txt"_s, file));
        Fuzz::drawQuestions(kind, nullptr, MaximumDraws);
    }
    return 0;
}
