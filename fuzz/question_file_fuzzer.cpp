// The question files of the question-bank kinds. The first byte says how a kind reads the rest: its lowest
// bit the file (questions.csv or questions.xml), the next ones the kind's flags (timed, rated, no two
// questions of one language in a row), whether it keeps only records of one shape, and which (with a
// statement or none, 0 to 3 wrong answers). The kind reads the file as the bank constructs it, then draws
// its questions as an instance does until none is left.

#include <cstddef>
#include <cstdint>
#include <memory>

#include <QGuiApplication>
#include <QJsonObject>

#include "core/tests/question_file_test.h"
#include "fuzz/support/fuzz_environment.h"
#include "fuzz/support/question_draws.h"
#include "models/test_variant.h"

using namespace Qt::StringLiterals;
using Core::Tests::QuestionFileTest;

namespace {

// More than a bank's draws for one instance.
constexpr int MaximumDraws = 64;

std::unique_ptr<Models::TestVariant> variant;

class FuzzedKind final : public QuestionFileTest
{
public:
    FuzzedKind(std::uint8_t settings, const QString &path)
        : QuestionFileTest(settings & 0x02, settings & 0x04, settings & 0x08)
    {
        if (settings & 0x01)
            readXml(path);
        else
            readCsv(path);
        if (settings & 0x10)
            keepOnly(settings & 0x20, settings >> 6);
    }

    QUuid uuid() const override { return QUuid(u"{5f0e2a9c-7b41-4d3e-8c6a-1e9b0d2f4a77}"_s); }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::setUpEnvironment();
    Fuzz::startApplication<QGuiApplication>();
    // What a timed kind shares between its questions.
    variant = std::make_unique<Models::TestVariant>(
        nullptr, QJsonObject { { "questions_maximum"_L1, 10 }, { "allotted_time_ms"_L1, 600000 } });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t settings = data[0];
    const QByteArrayView file(data + 1, qsizetype(size - 1));
    const QString path = Fuzz::writeScratchFile(settings & 0x01 ? u"questions.xml"_s : u"questions.csv"_s, file);
    FuzzedKind kind(settings, path);
    Fuzz::drawQuestions(kind, variant.get(), MaximumDraws);
    return 0;
}
