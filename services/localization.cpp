#include "services/localization.h"

#include <QLocale>

namespace Services {

QString Localization::withMinusSign(QString text)
{
    return text.replace(u'-', QStringLiteral("\u2212 "));
}

QString Localization::formatInteger(int number)
{
    return withMinusSign(QLocale().toString(number));
}

QString Localization::formatInteger(int number, bool forceSign)
{
    if (number >= 0 && forceSign) {
        const QLocale locale;
        return locale.positiveSign() + u' ' + locale.toString(number);
    }
    return formatInteger(number);
}

QString Localization::formatUnsigned(quint32 number)
{
    return withMinusSign(QLocale().toString(number));
}

QString Localization::formatDegrees(double value)
{
    return withMinusSign(QStringLiteral("%1 \u00B0").arg(value, 0, 'g', QLocale::FloatingPointShortest));
}

QString Localization::formatInterval(std::pair<int, int> range)
{
    return withMinusSign(QStringLiteral("[%1; %2]").arg(range.first).arg(range.second));
}

} // namespace Services
