#pragma once

#include <QQmlListProperty>
#include <QString>
#include <vector>

#include "core/questions/question.h"
#include "misc/timer.h"
#include "tests/multitasking/four_task_psychometric/letter.h"

namespace Core::Tests {
class RandomSource;
}

namespace Tests::Multitasking::FourTaskPsychometric {

class HandStick;

// Search: three reference letters, and a row of nine in which to mark them, with F1 to F9, a row of
// letter keys when the left hand has a stick, or a cursor moved by the arrows when both hands have one.
// The score is 100 while at least three of them (all, in a row of fewer) are found with at most one
// error, and otherwise decays over 10 seconds, a third up for each find and down for each error.
class LettersQuestion final : public Core::Questions::Question
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LettersQuestion)
    Q_PROPERTY(
        QQmlListProperty<Tests::Multitasking::FourTaskPsychometric::Letter> letters READ lettersProperty CONSTANT)
    Q_PROPERTY(QString referenceLettersText READ referenceLettersText CONSTANT)
    Q_PROPERTY(
        int selectedLetterIndex READ selectedLetterIndex WRITE setSelectedLetterIndex NOTIFY selectedLetterIndexChanged)

public:
    static constexpr int rowLength = 9;
    static constexpr int referenceCount = 3;

    // Null, logged, unless the reference letters are 1 to 25 distinct letters A to Z: the row needs a
    // letter that is not one of them.
    static LettersQuestion *create(Core::Tests::RandomSource &random, qint64 duration, int keypressFailureRate,
        std::vector<QChar> referenceLetters, int selectedLetterIndex);
    ~LettersQuestion() override;

    // Three distinct letters A to Z, in draw order.
    static std::vector<QChar> drawReferenceLetters(Core::Tests::RandomSource &random);

    int score() const override;
    unsigned int maxScore() const override;
    void start() override;
    void pause() override;
    void resume() override;

    const std::vector<QChar> &referenceLetters() const;
    const std::vector<Letter *> &letters() const;
    QString referenceLettersText() const;
    int selectedLetterIndex() const;
    // A value outside the row is ignored.
    void setSelectedLetterIndex(int index);
    int targetCount() const;
    int foundCount() const;
    int errorCount() const;

    void activateLetter(int index);

signals:
    void selectedLetterIndexChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    LettersQuestion(Core::Tests::RandomSource &random, qint64 duration, int keypressFailureRate,
        std::vector<QChar> referenceLetters, int selectedLetterIndex);
    QQmlListProperty<Letter> lettersProperty();
    bool isReference(QChar letter) const;

    Core::Tests::RandomSource &m_random;
    const std::vector<QChar> m_referenceLetters;
    std::vector<Letter *> m_letters;
    Misc::Timer m_timer;
    int m_selectedLetterIndex;
    const int m_keypressFailureRate;
    int m_targetCount = 0;
    int m_foundCount = 0;
    int m_errorCount = 0;
    HandStick *m_leftStick;
    HandStick *m_rightStick;
};

} // namespace Tests::Multitasking::FourTaskPsychometric
