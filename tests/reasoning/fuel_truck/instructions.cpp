/*
 * Composes the rich text of an instruction page from the costs and capacities in the parameters.
 * Three helpers each write the part that one level brings in, and instructions joins them for the
 * level asked for. The examples are arrow pictures from the same pack as the map's.
 */
#include "tests/reasoning/fuel_truck/instructions.h"

#include <QCoreApplication>
#include <QLocale>

#include "tests/reasoning/calculation/expression.h"
#include "tests/reasoning/fuel_truck/section.h"
#include "tests/reasoning/fuel_truck/test.h"

using namespace Qt::StringLiterals;

namespace Tests::Reasoning::FuelTruck {

namespace {

const QString paragraphBreak = u"<br><br>"_s;

QString count(qint32 value)
{
    // Meant for values of 0 and more: the cast would turn −1 into 4294967295.
    return QLocale().toString(quint32(value));
}

// Added costs read with their sign, "+ 5" as well as "− 5".
QString signedCost(qint32 value)
{
    if (value < 0)
        return Calculation::shownNumber(value);
    // The sign is added by hand because toString writes none before a positive number; a cost of 0
    // reads "+ 0".
    return QLocale().positiveSign() + u' ' + QLocale().toString(value);
}

QString image(const QString &file)
{
    // Rich text loads pictures by URL, so the pack path, which the map reads directly, gets the
    // qrc scheme in front.
    return u"<img src=\"qrc%1\">"_s.arg(Test::packFile(file));
}

QString truck(const Parameters &p)
{
    // translate fills %Ln with the tank count and picks the plural form by it, leaving %1 for arg.
    // The text ends with a paragraph break, so another part can follow at once; widths and
    // safeties end without one, and instructions adds it where needed.
    return QCoreApplication::translate("QObject",
               "The map shows the truck's route as arrows, one arrow for each section, pointing the way the "
               "truck drives. Type the fuel the whole route costs as the total, and choose the containers "
               "that carry what the truck's tanks cannot.")
        + paragraphBreak
        + QCoreApplication::translate(
            "QObject", "The truck has <b>%Ln</b> tank(s) of <b>%1 L</b> each.", nullptr, p.truckTankCount)
              .arg(count(p.truckTankCapacity))
        + paragraphBreak
        + QCoreApplication::translate("QObject",
            "It can load <i>barrels</i> of <b>%1 L</b>, <i>big jerricans</i> of <b>%2 L</b>, and <i>small "
            "jerricans</i> of <b>%3 L</b>.")
              .arg(count(p.barrelCapacity), count(p.bigJerricanCapacity), count(p.smallJerricanCapacity))
        + paragraphBreak
        + QCoreApplication::translate("QObject",
            "The sections through which the truck passes can either be <i>flat</i> (cost of <b>%1 L</b>, "
            "example: %2), or <i>slopping</i> (cost of <b>%3 L</b>, example: %4).")
              .arg(Calculation::shownNumber(p.flatCost), image(u"arrow_normal_black.png"_s),
                  Calculation::shownNumber(p.sloppingCost), image(u"detailed_instructions/arrow_normal_black-45.png"_s))
        + paragraphBreak;
}

QString widths(const Parameters &p)
{
    // These costs come on top of a section's flat or slopping cost, hence their sign.
    return QCoreApplication::translate("QObject",
        "The sections through which the truck passes can be <i>wide</i> (additional cost of <b>%1 L</b>, "
        "example: %2), or <i>sinuous</i> (additional cost of <b>%3 L</b>, example: %4).")
        .arg(signedCost(p.wideCost), image(u"arrow_empty_black.png"_s), signedCost(p.sinuousCost),
            image(u"arrow_fat_black.png"_s));
}

QString safeties(const Parameters &p)
{
    return QCoreApplication::translate("QObject",
        "The sections through which the truck passes can be <i>safe</i> (additional cost of <b>%1 L</b>, "
        "example: %2), or <i>dangerous</i> (additional cost of <b>%3 L</b>, example: %4).")
        .arg(signedCost(p.safeCost), image(u"arrow_normal_green.png"_s), signedCost(p.dangerousCost),
            image(u"arrow_normal_red.png"_s));
}

} // namespace

QString instructions(const Parameters &parameters, int levelIndex, bool full)
{
    // The index is one less than the level named in the text: index 2 is level 3, which adds the
    // safeties. Its short text refers back to levels 1 and 2, while index 0 has nothing below it
    // and ignores full.
    switch (levelIndex) {
    case 0:
        return truck(parameters);
    case 1:
        return (full ? truck(parameters) : QString())
            + QCoreApplication::translate("QObject", "The instructions of level 1 still apply.") + paragraphBreak
            + widths(parameters) + paragraphBreak;
    case 2:
        if (full)
            return truck(parameters) + widths(parameters) + paragraphBreak + safeties(parameters);
        return QCoreApplication::translate("QObject", "The instructions of levels 1 and 2 still apply.")
            + paragraphBreak + safeties(parameters);
    default:
        return {};
    }
}

} // namespace Tests::Reasoning::FuelTruck
