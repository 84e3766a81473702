#pragma once

#include <map>

#include <QString>

namespace Tests::Reasoning::Gauges {

// What a gauge face shows. The values are fixed: readings are ordered by them.
enum Quantity {
    Speed = 0, // km/h
    Battery = 1, // amperes
    Clock = 2, // seconds since midnight
    Fuel = 3, // percent
    Tachometer = 4, // revolutions per minute
    OilTemperature = 5, // °C
    WaterTemperature = 6, // °C
    TirePressureBar = 7, // bar
    TirePressurePsi = 8, // psi
    TurboPressure = 9, // hundredths of a bar
};

struct Reading
{
    int quantity = Speed;
    int value = 0;

    friend bool operator==(const Reading &, const Reading &) = default;
};

// Quantity -> value, in the order of the quantities.
using Readings = std::map<int, int>;

// The translated short name of the quantity, empty for any other number.
QString compactName(int quantity);
// The translated unit written on the face, empty for the quantities shown without one.
QString unitText(int quantity);

} // namespace Tests::Reasoning::Gauges
