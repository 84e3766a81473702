/*
 * Turns a kind number into two translated texts, one for the dial face and one for use inside a
 * sentence, and builds dials whose fields are fixed at construction. The literals stand inside
 * each translate() call, where lupdate can collect them.
 */
#include "tests/reasoning/numeric_dials/dial.h"

#include <QCoreApplication>

namespace Tests::Reasoning::NumericDials {

QString dialLabel(int kind)
{
    switch (kind) {
    case Altitude:
        return QCoreApplication::translate("Aircraft gauge label", "Altitude");
    case Fuel:
        return QCoreApplication::translate("Aircraft gauge label", "Fuel");
    case Engine:
        return QCoreApplication::translate("Aircraft gauge label", "Engine");
    case Oil:
        return QCoreApplication::translate("Aircraft gauge label", "Oil");
    case Pressure:
        return QCoreApplication::translate("Aircraft gauge label", "Pressure");
    case Speed:
        return QCoreApplication::translate("Aircraft gauge label", "Speed");
    default:
        return {};
    }
}

// The names are in lower case because makeSentence() puts them mid-sentence and raises the first
// letter itself. The -1 that kindAt() gives for a missing dial falls to the default and yields an
// empty name.
QString gaugeName(int kind)
{
    switch (kind) {
    case Altitude:
        return QCoreApplication::translate("Aircraft gauge name", "altitude");
    case Fuel:
        return QCoreApplication::translate("Aircraft gauge name", "fuel");
    case Engine:
        return QCoreApplication::translate("Aircraft gauge name", "engine");
    case Oil:
        return QCoreApplication::translate("Aircraft gauge name", "oil");
    case Pressure:
        return QCoreApplication::translate("Aircraft gauge name", "pressure");
    case Speed:
        return QCoreApplication::translate("Aircraft gauge name", "speed");
    default:
        return {};
    }
}

Dial::Dial(QPoint position, int kind, const QColor &colour, int value, QObject *parent)
    : QObject(parent)
    , position(position)
    , kind(kind)
    , colour(colour)
    , value(value)
{ }

} // namespace Tests::Reasoning::NumericDials
