#pragma once

#include <QCoreApplication>
#include <QJsonObject>
#include <QKeyEvent>
#include <QVariantMap>

#include "core/questions/question.h"
#include "support/kind_runner.h"
#include "tests/multitasking/two_answer_psychometric/question.h"

// What the two-answer exercise's tests share: a variant of these parameters, questions and time, the
// exercise's question inside the timed wrapper the kind returns, and keys as the application delivers them.
namespace TwoAnswer {

using namespace Qt::StringLiterals;

inline QJsonObject variant(const QVariantMap &parameters, qint64 allottedMs = 20000, qint64 questions = 4)
{
    QVariantMap all { { u"reticle_score_multiplier"_s, 40 }, { u"image_score_multiplier"_s, 25 },
        { u"equation_score_multiplier"_s, 25 }, { u"coherence_score_multiplier"_s, 10 },
        { u"equations_per_image"_s, 3 } };
    all.insert(parameters);
    return TestSupport::KindRunner::variantJson(all, quint32(questions), allottedMs);
}

inline Tests::Multitasking::TwoAnswerPsychometric::Question *inner(Core::Questions::Question *question)
{
    return question ? qobject_cast<Tests::Multitasking::TwoAnswerPsychometric::Question *>(question->innerQuestion())
                    : nullptr;
}

inline bool key(int code, QEvent::Type type = QEvent::KeyPress, bool autoRepeat = false)
{
    QKeyEvent event(type, code, Qt::NoModifier, QString(), autoRepeat);
    return QCoreApplication::sendEvent(QCoreApplication::instance(), &event);
}

} // namespace TwoAnswer
