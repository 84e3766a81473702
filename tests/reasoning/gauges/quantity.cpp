/*
 * Turns quantity numbers into translated text for people: a short name for each quantity, and the
 * unit written on its face. Both functions translate on every call and store nothing, so a change
 * of language shows the next time they are called. The contexts and source texts are literals
 * because Qt's translation tools collect them from the source.
 */
#include "tests/reasoning/gauges/quantity.h"

#include <QCoreApplication>

namespace Tests::Reasoning::Gauges {

QString compactName(int quantity)
{
    switch (quantity) {
    case Speed:
        return QCoreApplication::translate("Aircraft gauge compact name", "Speed");
    case Battery:
        return QCoreApplication::translate("Aircraft gauge compact name", "Battery");
    case Clock:
        return QCoreApplication::translate("Aircraft gauge compact name", "Clock");
    case Fuel:
        return QCoreApplication::translate("Aircraft gauge compact name", "Fuel");
    case Tachometer:
        return QCoreApplication::translate("Aircraft gauge compact name", "Tachometer");
    case OilTemperature:
        return QCoreApplication::translate("Aircraft gauge compact name", "Oil temp.");
    case WaterTemperature:
        return QCoreApplication::translate("Aircraft gauge compact name", "Water temp.");
    case TirePressureBar:
        return QCoreApplication::translate("Aircraft gauge compact name", "Tire press. (bar)");
    case TirePressurePsi:
        return QCoreApplication::translate("Aircraft gauge compact name", "Tire press. (psi)");
    case TurboPressure:
        return QCoreApplication::translate("Aircraft gauge compact name", "Turbo press.");
    default:
        return {};
    }
}

QString unitText(int quantity)
{
    switch (quantity) {
    case Speed:
        return QCoreApplication::translate("Aircraft gauge unit", "kmph");
    case Battery:
        return QCoreApplication::translate("Aircraft gauge unit", "A");
    case Tachometer:
        // The labels of this dial are hundreds of revolutions, so a reading of 2600 stands at 26.
        return QCoreApplication::translate("Aircraft gauge unit", "rpm ×100");
    case OilTemperature:
    case WaterTemperature:
        return QCoreApplication::translate("Aircraft gauge unit", "°C");
    // Readings are hundredths of a bar, but the gauge's format divides them: 135 is shown as 1.35.
    case TurboPressure:
        return QCoreApplication::translate("Aircraft gauge unit", "bar");
    // Clock and fuel end here, as do the two tire pressures, whose units are drawn as captions by
    // their dials.
    default:
        return {};
    }
}

} // namespace Tests::Reasoning::Gauges
