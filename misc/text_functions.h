#pragma once

#include <utility>

#include <QRectF>
#include <QString>

class QFont;
class QPointF;

namespace Misc {

// Folds the accented Latin letters to their ASCII letters ("Œuvre" -> "OEuvre"); every other
// character is kept.
QString removeDiacritics(const QString &text);

QString imageTag(const QString &source);

// The rectangle of the text in the font, centred on the point of the circle at the angle (radians).
QRectF textRectOnCircle(const QString &text, const QFont &font, const QPointF &centre, double radius, double angle);

std::pair<int, int> clampRange(std::pair<int, int> range, int limit);

} // namespace Misc
