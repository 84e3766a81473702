/*
 * Presents a sequence of questions, possibly nested, as a single question. Timing and the
 * candidate's permissions are forwarded to the current child, while scores and completion are
 * gathered from all children. Navigation finds the deepest level that can move, pauses the
 * question being left, changes the index, notifies and then starts the new question if it is open.
 * Changes inside a nested composite are relayed upwards, so listeners on the outermost one hear of
 * every move.
 */
#include "core/questions/composite_question.h"

#include <algorithm>
#include <limits>

namespace Core::Questions {

namespace {

CompositeQuestion *asComposite(Question *question)
{
    return qobject_cast<CompositeQuestion *>(question);
}

qsizetype countQuestions(QQmlListProperty<Question> *list)
{
    return static_cast<qsizetype>(static_cast<const CompositeQuestion *>(list->object)->childQuestions().size());
}

Question *questionAt(QQmlListProperty<Question> *list, qsizetype index)
{
    const auto &children = static_cast<const CompositeQuestion *>(list->object)->childQuestions();
    // An index outside the list gives null instead of reading past the end.
    return index >= 0 && static_cast<std::size_t>(index) < children.size() ? children[index] : nullptr;
}

} // namespace

CompositeQuestion::CompositeQuestion(const std::vector<Question *> &children)
    : Question(0)
    , HasSequentialChildren(this)
{
    for (Question *child : children)
        addChild(child);
    // Every change of the current question re-announces the three guards.
    connect(this, &CompositeQuestion::currentQuestionChanged, this, &CompositeQuestion::canGoPreviousChanged);
    connect(this, &CompositeQuestion::currentQuestionChanged, this, &CompositeQuestion::canGoNextChanged);
    connect(this, &CompositeQuestion::currentQuestionChanged, this, &CompositeQuestion::canFinishChanged);
    // A question drawn gives the sequence its first current question or somewhere to go, and one that a
    // scene bound before the draw would not otherwise hear of: a question that lets the candidate go on
    // from the start, with no answer to announce it, would keep its Next disabled.
    connect(this, &CompositeQuestion::childrenCountChanged, this, &CompositeQuestion::canGoNextChanged);
    connect(this, &CompositeQuestion::childrenCountChanged, this, &CompositeQuestion::canFinishChanged);
}

CompositeQuestion::~CompositeQuestion()
{
    // Deleted while the sequence is intact and already empty, so that nothing a child emits on its way
    // out reaches a half-destroyed composite.
    qDeleteAll(takeChildren());
}

void CompositeQuestion::start()
{
    // Only the current child is started; its siblings stay untouched until they are reached.
    if (Question *current = currentChild())
        current->start();
}

void CompositeQuestion::pause()
{
    if (Question *current = currentChild())
        current->pause();
}

void CompositeQuestion::resume()
{
    if (Question *current = currentChild())
        current->resume();
}

int CompositeQuestion::score() const
{
    // Summed in 64 bits so that many children cannot overflow, then clamped: scores of 3 and -5
    // give 0, not -2.
    qint64 sum = 0;
    for (const Question *child : childQuestions())
        sum += child->score();
    return static_cast<int>(std::clamp<qint64>(sum, 0, std::numeric_limits<int>::max()));
}

unsigned int CompositeQuestion::maxScore() const
{
    quint64 sum = 0;
    for (const Question *child : childQuestions())
        sum += child->maxScore();
    // A total beyond the unsigned range is held at its maximum instead of wrapping to a small
    // number.
    return static_cast<unsigned int>(std::min<quint64>(sum, std::numeric_limits<unsigned int>::max()));
}

bool CompositeQuestion::userCanGoToPrevious() const
{
    const Question *current = currentChild();
    return current && current->userCanGoToPrevious();
}

bool CompositeQuestion::userCanGoToNext() const
{
    const Question *current = currentChild();
    return current && current->userCanGoToNext();
}

void CompositeQuestion::complete()
{
    // The children complete first, so a listener of completedChanged sees their final state.
    for (Question *child : childQuestions())
        child->complete();
    emit completedChanged();
}

bool CompositeQuestion::completed() const
{
    // True for a composite without children, as all_of is for an empty range.
    return std::all_of(
        childQuestions().cbegin(), childQuestions().cend(), [](const Question *child) { return child->completed(); });
}

Question::SizingPolicy CompositeQuestion::sizingPolicy() const
{
    const Question *current = innermostCurrentQuestion();
    // Without a current question the policy is Fixed.
    return current ? current->sizingPolicy() : Fixed;
}

void CompositeQuestion::setSizingPolicy(SizingPolicy sizingPolicy)
{
    qCWarning(lc()) << "The sizing policy of a composite follows its current question; ignoring" << sizingPolicy;
}

bool CompositeQuestion::canGoPrevious() const
{
    const Question *current = currentChild();
    const Question *previous = previousQuestion();
    // A completed previous question blocks this guard; going back to one is announced by
    // canGoPreviousCorrection instead.
    return current && current->userCanGoToPrevious() && previous && !previous->completed();
}

void CompositeQuestion::goPrevious()
{
    // Step into nested composites that have somewhere to go back to, whatever their guards say.
    CompositeQuestion *level = this;
    // A nested composite at its first question cannot step back, so the step is taken one level
    // up. With the outer index at 2, a nested index of 3 becomes 2, while a nested index of 0
    // moves the outer one to 1.
    while (CompositeQuestion *nested = asComposite(level->currentChild())) {
        if (nested->currentIndex() == 0)
            break;
        level = nested;
    }
    Question *current = level->currentChild();
    if (!current || level->currentIndex() == 0)
        return;
    // Going back never completes the question.
    current->pause();
    current->pause();
    level->retreat();
    // Sent from the level that moved; the connections made in childAdded carry it to the
    // composites above. It precedes the start, so listeners know the new question before it runs.
    level->notifyCurrentQuestionChanged();
    Question *now = level->currentChild();
    // A completed question is only shown again, so its time is not restarted.
    if (!now->completed())
        now->start();
}

bool CompositeQuestion::canGoNext() const
{
    const Question *current = currentChild();
    if (!current)
        return false;
    const Question *next = nextChild();
    // The second case lets the candidate return from a completed question to the open one after
    // it, even when the current question no longer grants it.
    const bool granted = current->userCanGoToNext() || (current->completed() && next && !next->completed());
    if (!granted)
        return false;
    // Room for more counts although the question is not drawn yet; the draw may still fail, which
    // goNext handles.
    const bool somewhereToGo = nextExists() || hasRoomForMore();
    if (const auto *nested = qobject_cast<const CompositeQuestion *>(current))
        return nested->canGoNext() || (somewhereToGo && nested->canFinish());
    return somewhereToGo;
}

void CompositeQuestion::goNext()
{
    CompositeQuestion *level = this;
    // Descends while the nested level can advance. Once it cannot, the nested composite as a whole
    // is the question left behind. The guard of the outermost level is not checked here, so
    // callers consult canGoNext first.
    while (CompositeQuestion *nested = asComposite(level->currentChild())) {
        if (!nested->canGoNext())
            break;
        level = nested;
    }
    Question *current = level->currentChild();
    if (!current)
        return;
    current->pause();
    // This is the step that goPrevious omits, and the one through which leaving can complete a
    // question. It comes before the index moves, while the question is still current.
    current->leave();
    current->pause();
    // On failure the index has not moved and the question that was left is not started again.
    if (!level->advance()) {
        // The source of questions ran dry: the guards have changed, the left question stays current.
        level->notifyCurrentQuestionChanged();
        return;
    }
    level->notifyCurrentQuestionChanged();
    Question *now = level->currentChild();
    if (!now->completed())
        now->start();
}

void CompositeQuestion::notifyChildrenCountChanged()
{
    emit childrenCountChanged();
}

void CompositeQuestion::notifyCurrentQuestionChanged()
{
    emit currentQuestionChanged();
}

void CompositeQuestion::childAdded(Question *child)
{
    HasSequentialChildren::childAdded(child);
    // Every child is connected, not just the current one, so the guards may be announced again
    // without having changed; they are recomputed at each read.
    connect(child, &Question::userCanGoToNextChanged, this, &CompositeQuestion::canGoNextChanged);
    connect(child, &Question::userCanGoToNextChanged, this, &CompositeQuestion::canFinishChanged);
    if (CompositeQuestion *nested = asComposite(child)) {
        // Through the virtual, so that overrides run for nested changes too.
        connect(nested, &CompositeQuestion::currentQuestionChanged, this, [this] { notifyCurrentQuestionChanged(); });
    }
}

Question *CompositeQuestion::createNextQuestion()
{
    // Only reached when a composite without its own source is asked to draw. Null counts as a
    // failed draw.
    qCCritical(lc()) << "Cannot generate a Question here!";
    return nullptr;
}

// True when each level's current question lets the candidate go on and no level has anywhere to
// go. It and canGoNext call each other, but canGoNext passes the call to a nested composite, so
// the recursion ends at the innermost one.
bool CompositeQuestion::canFinish() const
{
    const CompositeQuestion *level = this;
    for (;;) {
        const Question *current = level->currentChild();
        if (!current || !current->userCanGoToNext())
            return false;
        const auto *nested = qobject_cast<const CompositeQuestion *>(current);
        if (!nested)
            return !level->canGoNext();
        // Something follows at this level, so the end of the nested sequence is not the end of the
        // whole.
        if (level->canGoNext())
            return false;
        level = nested;
    }
}

const CompositeQuestion *CompositeQuestion::innermostComposite() const
{
    // Stops at the first composite whose current child is not itself a composite; that child may
    // be null when the level is empty.
    const CompositeQuestion *level = this;
    while (const auto *nested = qobject_cast<const CompositeQuestion *>(level->currentChild()))
        level = nested;
    return level;
}

Question *CompositeQuestion::innermostCurrentQuestion() const
{
    return innermostComposite()->currentChild();
}

QQmlListProperty<Question> CompositeQuestion::questions()
{
    // No data pointer is needed, as both callbacks reach the children through the list's object.
    // QML gets a read-only list.
    return QQmlListProperty<Question>(this, nullptr, &countQuestions, &questionAt);
}

Question *CompositeQuestion::previousQuestion() const
{
    const std::size_t index = currentIndex();
    // Null at the first question. The upper bound keeps index - 1 within the children.
    return index > 0 && index <= childQuestions().size() ? childQuestions()[index - 1] : nullptr;
}

void CompositeQuestion::setCurrentIndex(std::size_t index)
{
    // An index past the last child is ignored without a notification.
    if (index >= childQuestions().size())
        return;
    // Moves directly, without pausing or leaving the old question or starting the new one. Setting
    // the index it already has still notifies.
    setCurrentIndexValue(index);
    notifyCurrentQuestionChanged();
}

bool CompositeQuestion::currentQuestionCompleted() const
{
    const Question *current = innermostCurrentQuestion();
    return current && current->completed();
}

bool CompositeQuestion::canGoPreviousCorrection() const
{
    // Only the innermost sequence is examined: at its first question the answer is false, even if
    // an outer level has completed questions before it.
    const CompositeQuestion *level = innermostComposite();
    const Question *previous = level->previousQuestion();
    return previous && previous->completed();
}

bool CompositeQuestion::canGoNextCorrection() const
{
    // A next question that is still open, or not drawn yet, does not count as a correction.
    const Question *next = innermostComposite()->nextChild();
    return next && next->completed();
}

uint CompositeQuestion::publishedMaximumQuestionCount() const
{
    // The property is a uint while the count is a size_t, so a larger value is shown as the uint
    // maximum instead of being truncated.
    return static_cast<uint>(std::min<std::size_t>(maximumQuestionCount(), std::numeric_limits<uint>::max()));
}

} // namespace Core::Questions
