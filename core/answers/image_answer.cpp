/*
 * Pairs a fixed picture source with a verdict handed to the base class.
 */
#include "core/answers/image_answer.h"

#include <utility>

namespace Core::Answers {

ImageAnswer::ImageAnswer(QUrl source, bool verified)
    : PresetAnswer(verified)
    , m_source(std::move(source))
{ }

QUrl ImageAnswer::source() const
{
    return m_source;
}

} // namespace Core::Answers
