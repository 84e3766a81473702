#pragma once

#include <QColor>

// The background colours that the answers show, written out as the design gives them: a test compares
// what an answer shows with these, not with the design's own constants.
namespace TestSupport::AnswerColors {

inline const QColor transparent(Qt::transparent);
inline const QColor green(0x32, 0xcd, 0x32, 110);
inline const QColor orange(0xff, 0x90, 0x13, 110);
inline const QColor red(0xff, 0x63, 0x47, 110);

} // namespace TestSupport::AnswerColors
