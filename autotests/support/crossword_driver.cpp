/*
 * Solves a crossword by backtracking, driving the question through its meta-object alone: lists
 * and properties are read by name, and words are selected, placed and removed by invoking its
 * methods. drives() checks for the lists and methods that Solver then uses unchecked.
 */
#include "support/crossword_driver.h"

#include <QMetaMethod>
#include <QQmlListReference>

#include "core/questions/question.h"

namespace TestSupport {

namespace {

// The invokable of that name taking one object.
QMetaMethod invokable(const QObject *question, const char *name)
{
    const QMetaObject *meta = question->metaObject();
    // Starting at methodOffset() leaves out inherited methods: the question's own class has to
    // declare the invokable.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        if (meta->method(i).name() == name && meta->method(i).parameterCount() == 1)
            return meta->method(i);
    }
    return {};
}

void call(QObject *question, const char *name, QObject *argument)
{
    const QMetaMethod method = invokable(question, name);
    // The argument carries the type name that the method itself declares, because invoke()
    // compares type names and the concrete type is not known here. The temporary name lives until
    // the end of this statement, which is as long as invoke() needs it.
    method.invoke(question, QGenericArgument(method.parameterTypeName(0).constData(), &argument));
}

class Solver
{
public:
    explicit Solver(QObject *question)
        : m_question(question)
        , m_words(question, "wordPropositions")
        , m_slots(question, "wordSlots")
    { }

    // Fills the slots from index on, every filled slot staying correct.
    bool fill(qsizetype index)
    {
        // Past the last slot, every slot holds a correct word; true then passes up through the
        // recursion and the words stay placed.
        if (index == m_slots.count())
            return true;
        QObject *slot = m_slots.at(index);
        for (qsizetype w = 0; w < m_words.count(); ++w) {
            QObject *word = m_words.at(w);
            // A word that already lies in a slot is not free to try. Taking it out again must
            // clear its wordSlot, or later rounds would pass it over.
            if (word->property("wordSlot").value<QObject *>())
                continue;
            // Selecting comes first, since placeWordInSlot is given the slot alone and not the
            // word.
            call(m_question, "selectWordProposition", word);
            call(m_question, "placeWordInSlot", slot);
            if (filledSlotsCorrect() && fill(index + 1))
                return true;
            // Undoes the trial before the next word. If word 0 fits slot 0 but no word left then
            // fits slot 1, the inner call returns false, word 0 is taken out here, and slot 0
            // tries word 1.
            call(m_question, "removeWordInSlot", slot);
        }
        return false;
    }

private:
    bool filledSlotsCorrect() const
    {
        for (qsizetype s = 0; s < m_slots.count(); ++s) {
            const QObject *slot = m_slots.at(s);
            // Slots not yet filled are passed over, so a partly filled grid can count as correct
            // so far.
            if (slot->property("filled").toBool() && !slot->property("correct").toBool())
                return false;
        }
        return true;
    }

    QObject *const m_question;
    const QQmlListReference m_words;
    const QQmlListReference m_slots;
};

} // namespace

bool CrosswordDriver::drives(Core::Questions::Question *question)
{
    return QQmlListReference(question, "wordPropositions").isValid()
        && QQmlListReference(question, "wordSlots").isValid() && invokable(question, "selectWordProposition").isValid()
        && invokable(question, "placeWordInSlot").isValid() && invokable(question, "removeWordInSlot").isValid();
}

void CrosswordDriver::answerRightly(Core::Questions::Question *question)
{
    Solver(question).fill(0);
}

bool CrosswordDriver::answerWrongly(Core::Questions::Question *question)
{
    // Places nothing, and reports whether the question as it stands keeps the candidate from going
    // on.
    return !question->userCanGoToNext();
}

} // namespace TestSupport
