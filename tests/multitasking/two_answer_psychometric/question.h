#pragma once

#include <array>
#include <vector>

#include <QPointF>
#include <QStringList>

#include "core/questions/question.h"
#include "core/tests/random_source.h"
#include "misc/registered_in_qml.h"
#include "misc/timer.h"
#include "tests/multitasking/two_answer_psychometric/equation.h"

namespace Tests::Multitasking::TwoAnswerPsychometric {

// Three things at once: a reticle in the unit square drifts one way at a time and the candidate holds the
// arrow key of its way; Space says the two pictures are identical; F says the first equation of the queue
// is false. The question's last 400 ms are its end phase, in which F already judges the next equation.
// The reticle counts the ticks on which the held key was right among those it could be: a tick on which
// the reticle stops at an edge, with no way for any key, is not counted.
// Keys are taken from the whole application while it runs.
class Question final : public Core::Questions::Question, public Misc::RegisteredInQml<Question>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Question)
    Q_PROPERTY(QPointF reticlePosition READ reticlePosition WRITE setReticlePosition NOTIFY reticlePositionChanged)
    Q_PROPERTY(bool reticleMovingUp READ reticleMovingUp NOTIFY reticleMovingChanged)
    Q_PROPERTY(bool reticleMovingRight READ reticleMovingRight NOTIFY reticleMovingChanged)
    Q_PROPERTY(bool reticleMovingDown READ reticleMovingDown NOTIFY reticleMovingChanged)
    Q_PROPERTY(bool reticleMovingLeft READ reticleMovingLeft NOTIFY reticleMovingChanged)
    Q_PROPERTY(bool inputUp READ inputUp NOTIFY inputChanged)
    Q_PROPERTY(bool inputRight READ inputRight NOTIFY inputChanged)
    Q_PROPERTY(bool inputDown READ inputDown NOTIFY inputChanged)
    Q_PROPERTY(bool inputLeft READ inputLeft NOTIFY inputChanged)
    Q_PROPERTY(bool correctUp READ correctUp NOTIFY correctChanged)
    Q_PROPERTY(bool correctRight READ correctRight NOTIFY correctChanged)
    Q_PROPERTY(bool correctDown READ correctDown NOTIFY correctChanged)
    Q_PROPERTY(bool correctLeft READ correctLeft NOTIFY correctChanged)
    Q_PROPERTY(QString followingImagePath READ followingImagePath CONSTANT)
    Q_PROPERTY(QString questionImagePath READ questionImagePath CONSTANT)
    Q_PROPERTY(QStringList equations READ equationTexts CONSTANT)
    // Whether the equation judged in this question is true, for those who check the candidate's play.
    Q_PROPERTY(bool firstEquationTrue READ firstEquationTrue CONSTANT)
    Q_PROPERTY(
        AnswerState imageAnswerState READ imageAnswerState WRITE setImageAnswerState NOTIFY imageAnswerStateChanged)
    Q_PROPERTY(AnswerState equationAnswerState READ equationAnswerState WRITE setEquationAnswerState NOTIFY
            equationAnswerStateChanged)

public:
    enum AnswerState { Unanswered = 0, Verified = 1, Unverified = 2 };
    Q_ENUM(AnswerState)

    struct Multipliers
    {
        double reticle = 0;
        double image = 0;
        double equation = 0;
        double coherence = 0;
    };

    static constexpr int equationCount = 4;
    static constexpr double driftStep = 0.0015;
    static constexpr qint64 tickMs = 16;
    // Before the end of its time, the question lets the candidate judge the next equation.
    static constexpr qint64 endPhaseMs = 400;

    // The pictures are URLs, at least one. Draws the reticle's place, the pictures and four equations.
    Question(
        Core::Tests::RandomSource &random, const QStringList &images, qint64 duration, const Multipliers &multipliers);
    ~Question() override;

    // Takes over the reticle, the held keys, the equation queue moved up by one and a judgement of the
    // next equation given in p's end phase; p's key changes reach this question from now on.
    void continueFrom(Question &p);
    void setQuestionImagePath(const QString &path);
    void setFollowingImagePath(const QString &path);

    int score() const override;
    unsigned int maxScore() const override;
    void start() override;
    void pause() override;
    void resume() override;
    void complete() override;

    QPointF reticlePosition() const;
    void setReticlePosition(QPointF position);
    QPointF drift() const;
    bool reticleMovingUp() const;
    bool reticleMovingRight() const;
    bool reticleMovingDown() const;
    bool reticleMovingLeft() const;
    bool inputUp() const;
    bool inputRight() const;
    bool inputDown() const;
    bool inputLeft() const;
    bool correctUp() const;
    bool correctRight() const;
    bool correctDown() const;
    bool correctLeft() const;
    // Exactly one arrow key is held, the one of the way the reticle drifts.
    bool inputCorrect() const;
    QString followingImagePath() const;
    QString questionImagePath() const;
    const std::vector<Equation> &equations() const;
    QStringList equationTexts() const;
    bool firstEquationTrue() const;
    AnswerState imageAnswerState() const;
    void setImageAnswerState(AnswerState state);
    AnswerState equationAnswerState() const;
    void setEquationAnswerState(AnswerState state);
    AnswerState nextEquationAnswerState() const;
    bool endPhase() const;
    quint32 correctTicks() const;
    quint32 totalTicks() const;

    Q_INVOKABLE void setUpKeyDown(bool down);
    Q_INVOKABLE void setRightKeyDown(bool down);
    Q_INVOKABLE void setDownKeyDown(bool down);
    Q_INVOKABLE void setLeftKeyDown(bool down);
    Q_INVOKABLE void declareFalseEquation();
    Q_INVOKABLE void declareIdenticalImages();

signals:
    void reticlePositionChanged();
    void reticleMovingChanged();
    void inputChanged();
    void upKeyDownChanged(bool down);
    void rightKeyDownChanged(bool down);
    void downKeyDownChanged(bool down);
    void leftKeyDownChanged(bool down);
    void correctChanged();
    void imageAnswerStateChanged();
    void equationAnswerStateChanged();
    void needStartEndOfQuestionAnimation();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum Arrow { Up, Right, Down, Left };

    void setKeyDown(Arrow arrow, bool down);
    void changeDrift(Core::Tests::RandomSource &random);
    void advanceReticle();
    void startEndPhase();
    // Not declaring a true equation is right.
    AnswerState judgementOfSilence() const;
    double imageTerm() const;
    double equationTerm() const;

    QPointF m_reticlePosition;
    QPointF m_drift;
    Misc::Timer m_tickTimer;
    Misc::Timer m_driftTimer;
    // Each handler draws from a copy of its own, so that what the reticle does never moves the draws of
    // the questions still to be made.
    Core::Tests::RandomSource m_tickRandom;
    Core::Tests::RandomSource m_driftRandom;
    std::array<bool, 4> m_keyDown {};
    quint32 m_correctTicks = 0;
    quint32 m_totalTicks = 0;
    QString m_followingImagePath;
    QString m_questionImagePath;
    AnswerState m_imageAnswerState = Unanswered;
    std::vector<Equation> m_equations;
    AnswerState m_equationAnswerState = Unanswered;
    AnswerState m_nextEquationAnswerState = Unanswered;
    bool m_endPhase = false;
    Misc::Timer m_questionTimer;
    const Multipliers m_multipliers;
};

} // namespace Tests::Multitasking::TwoAnswerPsychometric
