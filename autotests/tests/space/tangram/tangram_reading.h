#pragma once

#include "core/answers/checkable_answer.h"
#include "core/answers/composite_answer.h"
#include "core/answers/input_answer.h"
#include "tests/space/tangram/question.h"

// What a tangram question shows and asks, read back from its tree as the scene reads it.
namespace TangramReading {

inline Tests::Space::Tangram::Question *asked(Core::Questions::Question *question)
{
    return qobject_cast<Tests::Space::Tangram::Question *>(question);
}

inline QList<Core::Answers::Answer *> options(Core::Questions::Question *question)
{
    return qobject_cast<Core::Answers::CompositeAnswer *>(asked(question)->answer())->answers();
}

// The composition texts, in the order shown.
inline QStringList texts(Core::Questions::Question *question)
{
    QStringList shown;
    for (auto *option : options(question)) {
        const auto *box = qobject_cast<Core::Answers::CheckableAnswer *>(option);
        shown.append(box->childAnswer()->property("text").toString());
    }
    return shown;
}

inline qsizetype rightOption(Core::Questions::Question *question)
{
    const auto shown = options(question);
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (qobject_cast<Core::Answers::CheckableAnswer *>(shown[i])->childAnswer()->verified())
            return i;
    }
    return -1;
}

// The count field of each pair, in the order shown.
inline QList<Core::Answers::InputAnswer *> counts(Core::Questions::Question *question)
{
    QList<Core::Answers::InputAnswer *> fields;
    for (auto *pair : options(question))
        fields.append(qobject_cast<Core::Answers::InputAnswer *>(
            qobject_cast<Core::Answers::CompositeAnswer *>(pair)->answers().at(1)));
    return fields;
}

} // namespace TangramReading
