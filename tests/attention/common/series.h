#pragma once

#include <cstddef>
#include <vector>

#include <QDebug>

#include "core/questions/question.h"

namespace Tests::Attention {

// The next question of an n-back series: make(null) starts the series when there is no previous
// question, make(last) goes on with the last question made, which must be a Series (a question of
// the same kind) holding at least n items. Null, logged, when it is not.
template <typename Series, typename Make>
Core::Questions::Question *continueSeries(
    const std::vector<Core::Questions::Question *> &previousQuestions, std::size_t n, Make make)
{
    if (previousQuestions.empty())
        return make(nullptr);
    const auto *last = dynamic_cast<const Series *>(previousQuestions.back());
    if (!last || last->seriesLength() < n) {
        qWarning() << "The last question does not hold a series of at least" << n << "items to go on with";
        return nullptr;
    }
    return make(last);
}

} // namespace Tests::Attention
