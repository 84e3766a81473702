#pragma once

#include <utility>

#include <QString>

namespace Services {

// Number formatting shared by the test kinds and the services: negative signs are written as
// U+2212 followed by a space.
class Localization final
{
public:
    static QString withMinusSign(QString text);
    static QString formatInteger(int number);
    static QString formatInteger(int number, bool forceSign);
    static QString formatUnsigned(quint32 number);
    static QString formatDegrees(double value);
    static QString formatInterval(std::pair<int, int> range);
};

} // namespace Services
