/*
 * Declares the program's options, parses the arguments and turns the option values into checked
 * types. The constructor builds the option objects and declares them on the parser; the same
 * objects later serve as keys to look up what was given. The getters read the result of the latest
 * parse, so asksOnlyForText() or process() must have run before them. Texts and errors are printed
 * here, and process() tells the caller whether to go on.
 */
#include "app/command_line.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include <QCoreApplication>
#include <QDebug>
#include <QUrl>
#include <QtCore/private/qcoreapplication_p.h>

using namespace Qt::StringLiterals;

namespace {

// The texts arrive marked by QT_TRANSLATE_NOOP, which lets the translation tools find them, and
// are translated here under the same context. That happens once: a translator installed later does
// not change an option already built.
QCommandLineOption option(
    const char *shortName, const char *longName, const char *description, const char *valueName = nullptr)
{
    QCommandLineOption result(
        { QLatin1String(shortName), QLatin1String(longName) }, QCoreApplication::translate("QObject", description));
    // A value name is what makes the parser expect a value; without one the option is a plain
    // flag.
    if (valueName)
        result.setValueName(QCoreApplication::translate("QObject", valueName));
    return result;
}

void print(FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    // Output to a file or a pipe is buffered: the flush hands the text over now instead of at
    // exit.
    std::fflush(stream);
}

// The variables that the program reads, listed after the options in the way of the options.
QString environmentHelp()
{
    return u"\n"_s + QCoreApplication::translate("QObject", "Environment:") + u"\n  TRIVOLA_SERVER_URL  "_s
        + QCoreApplication::translate("QObject",
            "The server's address: https, or http for a loopback address only. Takes precedence over the "
            "setting serverUrl.")
        + u'\n';
}

// Accepts decimal digits only: "42" gives 42 and "010" gives 10, while "+5", " 5", "-1", "0x10"
// and an empty text give nothing. So does 18446744073709551616, one more than 64 bits hold.
std::optional<quint64> parseUnsigned(const QString &text)
{
    bool ok = false;
    const quint64 value = text.toULongLong(&ok, 10);
    // toULongLong accepts a leading "+" and surrounding spaces; only plain digits are numbers here.
    if (!ok || text.isEmpty() || !std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); }))
        return std::nullopt;
    return value;
}

} // namespace

// m_parser is declared ahead of the options in the class, and the options are complete before the
// body declares them on it.
CommandLine::CommandLine()
    : m_forceAllottedTime(option("a", "force-allotted-time",
        QT_TRANSLATE_NOOP("QObject", "Forces all test instances to last <seconds> seconds at maximum."),
        QT_TRANSLATE_NOOP("QObject", "seconds")))
    , m_benchmark(option("b", "benchmark", QT_TRANSLATE_NOOP("QObject", "Start a benchmark of all tests and exit.")))
    , m_disableCountdown(option(
          "c", "disable-countdown", QT_TRANSLATE_NOOP("QObject", "Disables the countdown before starting a test.")))
    , m_takeScreenshots(option(
          "o", "take-screenshots", QT_TRANSLATE_NOOP("QObject", "Takes screenshots of the application and exit.")))
    , m_autostartVariant(option("r", "autostart-variant",
          QT_TRANSLATE_NOOP("QObject",
              "Starts a test instance of variant <variant_id> after "
              "application boot. Overrides the --autostart-test option."),
          QT_TRANSLATE_NOOP("QObject", "variant_id")))
    , m_forceSeed(option("s", "force-seed",
          QT_TRANSLATE_NOOP("QObject", "Starts test instances with the seed <seed> instead of the server one."),
          QT_TRANSLATE_NOOP("QObject", "seed")))
    , m_autostartTest(option("t", "autostart-test",
          QT_TRANSLATE_NOOP("QObject",
              "Starts a test instance of id <test_id> after application "
              "boot, choosing the first variant."),
          QT_TRANSLATE_NOOP("QObject", "test_id")))
    , m_disableTelemetry(option(
          "y", "disable-telemetry", QT_TRANSLATE_NOOP("QObject", "Disables automatic log sending to the server.")))
{
    declareOptions(m_parser);
}

// Takes the parser as a parameter because the long help fills a second one. The application's name
// is read at the call, so it must be set before a CommandLine is constructed to appear in the
// plain help.
void CommandLine::declareOptions(QCommandLineParser &parser) const
{
    parser.setApplicationDescription(
        QObject::tr("Successfully pass your psychotechnical pilot tests by training with %1.")
            .arg(QCoreApplication::applicationName()));
    parser.addOption(m_forceAllottedTime);
    parser.addOption(m_benchmark);
    parser.addOption(m_disableCountdown);
    // Adds --help-all besides -h and --help. Its place here, like that of the version option,
    // keeps the listing sorted by short name: a, b, c, h, o, r, s, t, v, y.
    parser.addHelpOption();
    parser.addOption(m_takeScreenshots);
    parser.addOption(m_autostartVariant);
    parser.addOption(m_forceSeed);
    parser.addOption(m_autostartTest);
    parser.addVersionOption();
    parser.addOption(m_disableTelemetry);
}

QString CommandLine::helpTextWithQtOptions() const
{
    // Qt lists its own options only from a help that ends the process with exit(); they are asked of
    // the application object and listed after the program's, as Qt does.
    QCommandLineParser parser;
    // On a parser of its own: added to m_parser, Qt's options would show in the plain help and be
    // accepted by process().
    declareOptions(parser);
    QList<QCommandLineOption> qtOptions;
    // addQtOptions is virtual, so a GUI application adds its own options as well. It belongs to
    // Qt's private interface, which may change between Qt releases. Without an application object
    // the list stays empty.
    if (QCoreApplication *application = QCoreApplication::instance())
        static_cast<QCoreApplicationPrivate *>(QObjectPrivate::get(application))->addQtOptions(&qtOptions);
    parser.addOptions(qtOptions);
    return parser.helpText() + environmentHelp();
}

// True does not promise Outcome::Exit: with --help and an unknown option this returns true, yet
// process() reports the error and fails.
bool CommandLine::asksOnlyForText(const QStringList &arguments)
{
    // An argument that does not parse, such as one of Qt's own options before the application object
    // has taken it off, leaves the others read.
    m_parser.parse(arguments);
    return m_parser.isSet(u"help"_s) || m_parser.isSet(u"help-all"_s) || m_parser.isSet(u"version"_s);
}

// The first argument must be the program's name, which the parser skips. An error comes before any
// request for a text, then help-all, help and version in turn; only the first that applies is
// printed.
CommandLine::Outcome CommandLine::process(const QStringList &arguments)
{
    if (!m_parser.parse(arguments)) {
        print(stderr, QCoreApplication::applicationName() + u": "_s + m_parser.errorText() + u'\n');
        return Outcome::Fail;
    }
    if (m_parser.isSet(u"help-all"_s)) {
        print(stdout, helpTextWithQtOptions());
        return Outcome::Exit;
    }
    if (m_parser.isSet(u"help"_s)) {
        print(stdout, m_parser.helpText() + environmentHelp());
        return Outcome::Exit;
    }
    if (m_parser.isSet(u"version"_s)) {
        print(stdout, QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion() + u'\n');
        return Outcome::Exit;
    }
    return Outcome::Run;
}

// An absent option and an empty value both give nothing, without a warning. "90" gives 90000, and
// "0" gives a real 0, distinct from no value.
std::optional<qint64> CommandLine::forcedAllottedTime() const
{
    const QString text = m_parser.value(m_forceAllottedTime);
    if (text.isEmpty())
        return std::nullopt;
    const std::optional<quint64> seconds = parseUnsigned(text);
    // Compared before multiplying, so the product cannot overflow: 9223372036854775 seconds is the
    // largest that fits, and one more is refused.
    if (!seconds || *seconds > quint64(std::numeric_limits<qint64>::max() / 1000)) {
        qWarning() << "Could not parse the given allotted time value:" << text;
        return std::nullopt;
    }
    return qint64(*seconds) * 1000;
}

// The full unsigned 64-bit range is allowed and 0 is a valid seed, which is why absence needs the
// optional.
std::optional<quint64> CommandLine::forcedSeed() const
{
    const QString text = m_parser.value(m_forceSeed);
    if (text.isEmpty())
        return std::nullopt;
    const std::optional<quint64> seed = parseUnsigned(text);
    if (!seed)
        qWarning() << "Could not parse the given seed:" << text;
    return seed;
}

// The text as given, unchecked, and empty when the option is absent.
QString CommandLine::autostartTest() const
{
    return m_parser.value(m_autostartTest);
}

// Unchecked too. That a variant overrides a test is not settled here: both getters return what was
// given.
QString CommandLine::autostartVariant() const
{
    return m_parser.value(m_autostartVariant);
}

bool CommandLine::takeScreenshots() const
{
    return m_parser.isSet(m_takeScreenshots);
}

bool CommandLine::benchmark() const
{
    return m_parser.isSet(m_benchmark);
}

bool CommandLine::disableCountdown() const
{
    return m_parser.isSet(m_disableCountdown);
}

bool CommandLine::disableTelemetry() const
{
    return m_parser.isSet(m_disableTelemetry);
}

// With -b alone the benchmark scene is chosen; with -b and -o together the tour wins and the main
// scene is loaded.
QUrl CommandLine::firstScene() const
{
    return QUrl(benchmark() && !takeScreenshots() ? u"qrc:/benchmark.qml"_s : u"qrc:/main.qml"_s);
}
