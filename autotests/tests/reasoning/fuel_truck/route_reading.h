/*
 * Builds parameter maps for fuel-truck questions and reads the generated questions back for the
 * tests. The readers take a question as generated, with or without its instructions page, strip
 * the page through route(), then cast down to the concrete statement and answer types. The answer
 * is read by position, three container groups and then the total, so these indexes must follow any
 * change of that order.
 */
#pragma once

#include <array>

#include <QVariantMap>

#include "core/answers/checkable_answer.h"
#include "core/answers/composite_answer.h"
#include "core/answers/input_answer.h"
#include "core/statements/composite_statement.h"
#include "tests/reasoning/fuel_truck/instructed_question.h"
#include "tests/reasoning/fuel_truck/map_statement.h"
#include "tests/reasoning/fuel_truck/question.h"

// What a fuel-truck question asks, read back from its tree as the scene reads it.
namespace RouteReading {

using namespace Tests::Reasoning::FuelTruck;
using namespace Qt::StringLiterals;

// The catalogue's defaults, with some replaced.
inline QVariantMap parameters(const QVariantMap &changes = {})
{
    // Ranges are "low;high" strings, both ends included, while the multiples are plain numbers.
    QVariantMap values { { u"level"_s, u"1;3"_s }, { u"section_count"_s, u"4;8"_s },
        { u"truck_tank_count"_s, u"1;2"_s }, { u"truck_tank_capacity_multiple"_s, 5 },
        { u"truck_tank_capacity"_s, u"10;15"_s }, { u"containers_capacity_multiple"_s, 5 },
        { u"barrel_capacity"_s, u"50;60"_s }, { u"big_jerrican_capacity"_s, u"20;25"_s },
        { u"small_jerrican_capacity"_s, u"5;5"_s }, { u"cost_multiple"_s, 5 }, { u"flat_cost"_s, u"10;15"_s },
        { u"slopping_cost"_s, u"15;25"_s }, { u"sinuous_cost"_s, u"-5;10"_s }, { u"wide_cost"_s, u"-10;5"_s },
        { u"dangerous_cost"_s, u"5;10"_s }, { u"safe_cost"_s, u"-10;-5"_s } };
    // insert() overwrites the default under the same key and adds a key that has none, so a
    // misspelt key leaves the default in force.
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        values.insert(it.key(), it.value());
    return values;
}

// The route question, after its instructions when it has a page.
inline Question *route(Core::Questions::Question *question)
{
    if (auto *instructed = dynamic_cast<InstructedQuestion *>(question))
        return instructed->question();
    // Null for any other kind of question. The readers below dereference the result, so they need
    // a fuel-truck question.
    return dynamic_cast<Question *>(question);
}

inline const MapStatement *map(Core::Questions::Question *question)
{
    const auto *statement = qobject_cast<Core::Statements::CompositeStatement *>(route(question)->statement());
    // The map comes first in the composite statement; value(0) gives null on an empty list, which
    // the cast passes on.
    return dynamic_cast<const MapStatement *>(statement->statements().value(0));
}

inline QList<Core::Answers::Answer *> parts(Core::Questions::Question *question)
{
    return qobject_cast<Core::Answers::CompositeAnswer *>(route(question)->answer())->answers();
}

// The check boxes of the barrels (0), big (1) and small jerricans (2), "0" to "9".
inline QList<Core::Answers::CheckableAnswer *> choices(Core::Questions::Question *question, int group)
{
    QList<Core::Answers::CheckableAnswer *> boxes;
    for (auto *box : qobject_cast<Core::Answers::CompositeAnswer *>(parts(question).at(group))->answers())
        boxes.append(qobject_cast<Core::Answers::CheckableAnswer *>(box));
    return boxes;
}

// The right count of each container, -1 when none or several are right.
inline std::array<int, 3> rightCounts(Core::Questions::Question *question)
{
    std::array<int, 3> counts { -1, -1, -1 };
    for (int group = 0; group < 3; ++group) {
        const auto boxes = choices(question, group);
        for (int i = 0; i < boxes.size(); ++i) {
            // The first right box sets the count and a second turns it to -2, which then stays:
            // boxes 3 and 5 right give 3, then -2.
            if (boxes[i]->childAnswer()->verified())
                counts.at(std::size_t(group)) = counts.at(std::size_t(group)) == -1 ? i : -2;
        }
    }
    return counts;
}

inline Core::Answers::InputAnswer *total(Core::Questions::Question *question)
{
    return qobject_cast<Core::Answers::InputAnswer *>(
        qobject_cast<Core::Answers::CompositeAnswer *>(parts(question).at(3))->answers().value(0));
}

} // namespace RouteReading
