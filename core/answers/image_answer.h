#pragma once

#include <QSize>
#include <QUrl>

#include "core/answers/preset_answer.h"

namespace Core::Answers {

// A picture option.
class ImageAnswer final : public PresetAnswer
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ImageAnswer)
    Q_PROPERTY(QUrl source READ source CONSTANT)
    Q_PROPERTY(QSize sourceSize MEMBER sourceSize CONSTANT)
    Q_PROPERTY(int cropTop MEMBER cropTop CONSTANT)
    Q_PROPERTY(int cropBottom MEMBER cropBottom CONSTANT)

public:
    ImageAnswer(QUrl source, bool verified);
    ~ImageAnswer() override = default;

    QUrl source() const;

    // Read by the scene when it creates the item: set them right after construction. An invalid size
    // lets the picture keep its own; the crops are the margins the item cuts off.
    QSize sourceSize = QSize(-1, -1);
    int cropTop = 0;
    int cropBottom = 0;

private:
    const QUrl m_source;
};

} // namespace Core::Answers
