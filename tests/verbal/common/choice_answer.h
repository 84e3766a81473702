#pragma once

#include <QString>
#include <QStringList>

namespace Core::Answers {
class CompositeAnswer;
}
namespace Core::Tests {
class RandomSource;
}

namespace Tests::Verbal {

// One check box per option, the right one and then the wrong ones, shuffled with random: a single
// choice.
Core::Answers::CompositeAnswer *singleChoice(
    const QString &right, const QStringList &wrong, Core::Tests::RandomSource &random);

} // namespace Tests::Verbal
