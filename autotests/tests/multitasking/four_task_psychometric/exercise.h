#pragma once

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QKeyEvent>
#include <QVariantMap>

#include "core/questions/question.h"
#include "support/kind_runner.h"
#include "tests/multitasking/four_task_psychometric/question.h"

// What the exercise's tests share: a variant of these parameters, questions and time, and the exercise's
// question inside the timed wrapper the kind returns.
namespace Exercise {

using namespace Qt::StringLiterals;

inline QJsonObject variant(const QVariantMap &parameters, qint64 allottedMs = 60000, qint64 questions = 4)
{
    QVariantMap all { { u"score_multipliers"_s, QString() }, { u"calculation_type"_s, u"sum"_s },
        { u"gauges_keypress_failure_rate"_s, 0 }, { u"other_keypress_failure_rate"_s, 0 } };
    all.insert(parameters);
    return TestSupport::KindRunner::variantJson(all, quint32(questions), allottedMs);
}

inline Tests::Multitasking::FourTaskPsychometric::Question *inner(Core::Questions::Question *question)
{
    return question ? qobject_cast<Tests::Multitasking::FourTaskPsychometric::Question *>(question->innerQuestion())
                    : nullptr;
}

} // namespace Exercise

namespace Exercise {

// A key event as the application delivers it; whether a filter took it.
inline bool key(int code, QEvent::Type type = QEvent::KeyPress, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
    bool autoRepeat = false)
{
    QKeyEvent event(type, code, modifiers, QString(), autoRepeat);
    return QCoreApplication::sendEvent(QCoreApplication::instance(), &event);
}

} // namespace Exercise
