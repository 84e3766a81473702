/*
 * Finds the right placement of the numbers 1 to 6 by typing whole placements and reading back
 * whether the answer is verified. Calls go by name through the meta-object, so only answers that
 * drives() accepts should be passed in: it checks for the method and for the six inputs that the
 * loops count on.
 */
#include "support/cell_number_driver.h"

#include <algorithm>
#include <array>

#include <QMetaMethod>
#include <QVariant>

#include "core/answers/answer.h"

namespace TestSupport {

namespace {

constexpr int symbols = 6;

void type(Core::Answers::Answer *answer, int symbol, const QString &text)
{
    QMetaObject::invokeMethod(answer, "setInput", Q_ARG(int, symbol), Q_ARG(QString, text));
}

} // namespace

bool CellNumberDriver::drives(Core::Answers::Answer *answer) const
{
    return answer->metaObject()->indexOfMethod("setInput(int,QString)") >= 0
        && answer->property("inputs").toStringList().size() == symbols;
}

void CellNumberDriver::answerRightly(const QList<Core::Answers::Answer *> &answers) const
{
    for (Core::Answers::Answer *answer : answers) {
        // The search has to start in ascending order: next_permutation goes from 1 2 3 4 5 6 to 1
        // 2 3 4 6 5 and so on, and returns false after the 720th placement, which ends the loop
        // even when none was verified.
        std::array<int, symbols> cells { 1, 2, 3, 4, 5, 6 };
        do {
            for (int k = 0; k < symbols; ++k)
                type(answer, k, QString::number(cells[std::size_t(k)]));
        } while (!answer->verified() && std::next_permutation(cells.begin(), cells.end()));
    }
}

bool CellNumberDriver::answerWrongly(const QList<Core::Answers::Answer *> &answers) const
{
    for (Core::Answers::Answer *answer : answers) {
        for (int k = 0; k < symbols; ++k)
            type(answer, k, QString::number(1));
    }
    return !answers.isEmpty();
}

} // namespace TestSupport
