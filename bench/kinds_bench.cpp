// Generating the questions of every test kind, over the demo variants of its catalogue file, with the
// build's own packs: question after question with the questions made before, as an instance asks, in
// whole runs of the variant's questions_maximum questions, each run under a new seed. Each question is
// timed on its own, which gives the median and the 99th percentile besides the mean.

#include <optional>
#include <vector>

#include <QGuiApplication>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>
#include <QUuid>

#include <benchmark/benchmark.h>

#include "core/tests/test.h"
#include "bench/samples.h"
#include "devserver/kind_file.h"
#include "support/kind_environment.h"
#include "support/kind_runner.h"

using namespace Qt::StringLiterals;
using Bench::Samples;
using DevServer::KindFile;

namespace {

// The kind's default constructor, reading its data from the test pack; the kind is destroyed untimed.
void construct(benchmark::State &state, Core::Tests::KindRegistrar::Factory factory)
{
    Samples samples;
    for (auto _ : state)
        benchmark::DoNotOptimize(samples.time(state, factory));
    samples.report(state);
}

// One question per iteration. Only the kind's draws are timed: a run's set-up and tear-down (the
// variant, the lookups, deleting its questions) is not what an instance waits for between questions.
void generate(benchmark::State &state, Core::Tests::Test &kind, const QJsonObject &variant, const QJsonObject &test)
{
    const auto runLength = static_cast<std::size_t>(variant.value("questions_maximum"_L1).toInteger());
    if (runLength == 0) {
        state.SkipWithError("the variant asks no question");
        return;
    }
    Samples samples;
    quint64 seed = 0;
    std::optional<TestSupport::KindRunner> runner;
    for (auto _ : state) {
        if (!runner || runner->questions().size() == runLength)
            runner.emplace(kind, ++seed, variant, test);
        if (!samples.time(state, [&runner] { return runner->next(); })) {
            state.SkipWithError("the kind ran out of questions before the end of a run");
            break;
        }
    }
    samples.report(state);
}

// "construct/<family>/<kind>", and "generate/<family>/<kind>/<variant>" for each demo variant of the
// kind's file.
void registerKind(const QString &folder, const TestSupport::KindEnvironment &environment)
{
    const QString path = u":/kinds/"_s + folder + u".json"_s;
    QString error;
    const std::optional<KindFile> file = KindFile::read(path, &error);
    if (!file)
        qFatal("%s: %s", qPrintable(path), qPrintable(error));
    Core::Tests::Test *kind = environment.find(QUuid(file->testId()));
    if (!kind)
        qFatal("%s: no start-up hook made a kind of the file's test id", qPrintable(path));
    benchmark::RegisterBenchmark(qPrintable(u"construct/"_s + folder), construct, environment.factory(kind->uuid()))
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    for (const KindFile::Variant &variant : file->variants()) {
        const QString name = u"generate/%1/%2"_s.arg(folder, variant.json["names"_L1]["en"_L1].toString());
        benchmark::RegisterBenchmark(name.toStdString().c_str(),
            [kind, json = variant.json, test = file->test()](
                benchmark::State &state) { generate(state, *kind, json, test); })
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    }
}

} // namespace

int main(int argc, char **argv)
{
    // As in the program: kinds may draw on what the GUI module sets up. Qt takes its own arguments first.
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    const TestSupport::KindEnvironment environment(QString::fromUtf8(TRIVOLA_PACK_FOLDER));
    if (!environment.packsRegistered())
        qFatal("The packs of %s did not load", TRIVOLA_PACK_FOLDER);
    for (const QString &folder : QString::fromLatin1(TRIVOLA_TEST_KINDS).split(u' ', Qt::SkipEmptyParts))
        registerKind(folder, environment);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
