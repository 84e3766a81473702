/*
 * Turns a variant's parameters into a series of cube commands and all that is shown for it. The
 * parameters are checked first; then the commands are drawn while the marked face is followed
 * through them, which settles the right answer without the view. The pages are laid out so that
 * their index matches the command number by which the cube is later rolled. Sounds come from the
 * resources, and their players are kept by the test and shared between pages.
 */
#include "tests/space/cube_commands/test.h"

#include <array>

#include <QDebug>
#include <QFile>
#include <QLocale>
#include <QMediaPlayer>

#include "core/answers/composite_answer.h"
#include "core/answers/timed_answer.h"
#include "core/design_feed.h"
#include "core/statements/audio_statement.h"
#include "core/statements/composite_statement.h"
#include "core/statements/previous_next_buttons_statement.h"
#include "core/statements/progress_bar_statement.h"
#include "core/statements/sequential_timed_statement.h"
#include "core/statements/textual_statement.h"
#include "core/statements/timed_statement.h"
#include "core/statements/visible_when_completed_statement.h"
#include "core/tests/random_source.h"
#include "models/test_variant.h"
#include "tests/space/cube_commands/cube_statement.h"
#include "tests/space/cube_commands/face_painter.h"
#include "tests/space/cube_commands/question.h"
#include "tests/space/cube_view/cube_renderer.h"
#include "tests/space/cube_view/cube_view_answer.h"

using namespace Qt::StringLiterals;
using Core::Answers::CompositeAnswer;
using Core::Statements::Statement;
using Core::Statements::TextualStatement;

namespace Tests::Space::CubeCommands {

namespace {

// Indexed by the command code, so the order must stay that of the Command values.
constexpr std::array<const char *, 4> soundNames = { "front", "back", "left", "right" };

// The commands' words are the faces' names.
QString wordOf(int command)
{
    // Command codes and face numbers differ, as faces count top and bottom too: Left is command 2
    // but face 3.
    constexpr std::array<int, 4> faces = { 0, 2, 3, 5 };
    return CubeRenderer::faceName(faces[std::size_t(command)]);
}

TextualStatement *lead(const QString &text)
{
    return new TextualStatement(text, TextualStatement::Lead);
}

TextualStatement *counter(qint64 shown, qint64 count)
{
    return lead(u"%1 / %2"_s.arg(shown).arg(count));
}

// The parts in a composite, timed, with the bar that follows its time at the end.
Statement *page(QList<Statement *> parts, qint64 durationMs)
{
    // The bar must exist before the composite that holds it, and the timed statement needs that
    // composite, so the bar gets its time source last.
    auto *bar = new Core::Statements::ProgressBarStatement();
    parts.append(bar);
    auto *timed = new Core::Statements::TimedStatement(
        new Core::Statements::CompositeStatement(parts, Core::DesignFeed::mediumSpacing()), durationMs);
    bar->setTimeable(timed);
    return timed;
}

bool withinPageTimes(qint64 durationMs)
{
    return durationMs >= 1 && durationMs <= Test::longestDurationMs;
}

} // namespace

Test::Test() = default;

Test::~Test() = default;

QUrl Test::soundUrl(int command)
{
    QUrl url;
    url.setScheme(u"qrc"_s);
    // The default locale's name is part of the path, and player() uses the URL as its key, so
    // another locale gets players of its own.
    url.setPath(u"/tests/%1/commands/%2/%3.mp3"_s.arg(staticUuid().toString(QUuid::WithoutBraces),
        QLocale().bcp47Name(), QLatin1StringView(soundNames[std::size_t(command)])));
    return url;
}

// QFile takes a resource as a path after a colon, not as a qrc URL, hence the check on url.path().
// A null player is kept too, so a missing sound is looked up and logged once per URL, not for each
// page.
std::shared_ptr<QMediaPlayer> Test::player(const QUrl &url)
{
    const auto found = m_players.find(url);
    if (found != m_players.end())
        return found->second;
    std::shared_ptr<QMediaPlayer> made;
    // A sound the pack lacks would only fail inside the media backend, page after page.
    if (QFile::exists(u":"_s + url.path()))
        made = Core::Statements::AudioStatement::makePlayer(url);
    else
        qInfo().nospace() << "The test pack has no sound " << url.toString() << ": its command pages stay silent";
    m_players.emplace(url, made);
    return made;
}

Core::Questions::Question *Test::generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
    const std::vector<Core::Questions::Question *> &)
{
    const qint64 n = variant->longParameter("command_count"_L1);
    const QString type = variant->parameterValue("command_type"_L1).toString();
    const qint64 commandMs = variant->longParameter("command_duration"_L1);
    const bool answersDuringCommands = variant->boolParameter("show_answers_during_commands"_L1);
    const qint64 answerMs = variant->longParameter("answer_duration"_L1);
    // Both checks come before any object is made, so an early return leaves nothing to free, and n
    // is known to be in range before it is converted.
    if (n < 0 || n > mostCommands) {
        qWarning().nospace() << "A series of " << n << " commands is not within 0 to " << mostCommands
                             << ": no question is made";
        return nullptr;
    }
    // The answer time is needed either way: for the last page when answers show during the
    // commands, otherwise for the timed answer.
    if (!withinPageTimes(commandMs) || !withinPageTimes(answerMs)) {
        qWarning().nospace() << "The page times " << commandMs << " and " << answerMs << " ms are not within 1 to "
                             << longestDurationMs << " ms: no question is made";
        return nullptr;
    }
    const bool visual = type == "visual_only"_L1 || type == "both_audio_and_visual"_L1;
    const bool audio = type == "audio_only"_L1 || type == "both_audio_and_visual"_L1;

    const int start = random.uniformInt(0, 5);
    std::vector<int> commands;
    commands.reserve(std::size_t(n));
    // The mark is followed from face to face: from the front (0), Front brings it to the bottom
    // (4), and Left from there to the right (5). Without commands it stays on start.
    int marked = start;
    for (qint64 k = 0; k < n; ++k) {
        commands.push_back(random.uniformInt(0, 3));
        marked = faceAfter(marked, commands.back());
    }
    auto *cube = new CubeStatement(FacePainter::cubeMarkedOn(start), commands);

    std::vector<Statement *> pages;
    // Page 0 carries no command, so page k belongs to command k, as showCommand() expects.
    QList<Statement *> first { counter(0, n) };
    if (visual)
        first.append(lead(QObject::tr("Initial position")));
    pages.push_back(page(first, commandMs));
    for (qint64 k = 1; k <= n; ++k) {
        const int command = commands[std::size_t(k - 1)];
        QList<Statement *> parts;
        if (audio)
            parts.append(new Core::Statements::AudioStatement(player(soundUrl(command))));
        parts.append(counter(k, n));
        if (visual)
            parts.append(lead(wordOf(command)));
        pages.push_back(page(parts, commandMs));
    }
    // This page has index n + 1, past the last command, so the cube starts no new roll for it; the
    // counter stays at n of n.
    if (answersDuringCommands) {
        QList<Statement *> last { counter(n, n) };
        if (visual)
            last.append(lead(QObject::tr("Answer")));
        pages.push_back(page(last, answerMs));
    }
    auto *sequence = new Core::Statements::SequentialTimedStatement(std::move(pages));
    auto *buttons = new Core::Statements::PreviousNextButtonsStatement();
    auto *shownButtons = new Core::Statements::VisibleWhenCompletedStatement(buttons);
    auto *inner
        = new Core::Statements::CompositeStatement({ sequence, shownButtons }, Core::DesignFeed::mediumSpacing());
    auto *outer = new Core::Statements::CompositeStatement({ cube, inner }, Core::DesignFeed::mediumSpacing());
    outer->landscapeFlow = 0;
    outer->portraitFlow = 0;

    QList<Core::Answers::Answer *> answers;
    // marked is within 0 to 5, so exactly one of the six cubes is right. They must be shuffled
    // afterwards, or the place would tell the face.
    for (int face = 0; face < 6; ++face)
        answers.append(
            new CubeViewAnswer(FacePainter::cubeMarkedOn(face), face == marked, CubeViewItem::FrontView, true));
    random.shuffle(answers);
    auto *choice = new CompositeAnswer(CompositeAnswer::wrapInCheckableAnswers, answers, CompositeAnswer::SingleChoice,
        Core::DesignFeed::mediumSpacing());
    choice->landscapeFlow = 0;
    choice->portraitFlow = 0;
    choice->landscapeMaximumColumns = 3;
    choice->portraitMaximumColumns = 2;
    // When the answers follow the commands, the timed wrapper becomes the question's answer, while
    // Parts still names the bare choice for the scene.
    Core::Answers::Answer *answer = choice;
    if (!answersDuringCommands)
        answer = new Core::Answers::TimedAnswer(choice, answerMs);
    return new Question(outer, answer, { cube, sequence, buttons, shownButtons, choice }, answersDuringCommands);
}

} // namespace Tests::Space::CubeCommands
