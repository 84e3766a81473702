#pragma once

#include "core/answers/answer.h"

namespace Core::Answers {

// An answer whose rightness is decided when it is built. It has no meta-object of its own: it is
// shown by the component of Answer, and the options derived from it by their own.
class PresetAnswer : public Answer
{
    Q_DISABLE_COPY_MOVE(PresetAnswer)

public:
    explicit PresetAnswer(bool verified);
    ~PresetAnswer() override = default;

    bool verified() const override;

protected:
    // For the options whose rightness a test kind revises after construction; emits verifiedChanged
    // when the value changes.
    void setVerified(bool verified);

private:
    bool m_verified;
};

} // namespace Core::Answers
