#include "support/answer_driver.h"

#include <QVariant>

#include "core/answers/answer.h"
#include "support/check_box_driver.h"
#include "support/typed_input_driver.h"

namespace TestSupport {

namespace {

// Ratios set on a control: answers with the properties "rightRatio" and a writable "userRatio", which
// the scene writes. Rightly, sets the right ratio; wrongly, one 0.4 away from it, within 0 and 1.
class RatioDriver final : public AnswerDriver
{
public:
    bool drives(Core::Answers::Answer *answer) const override
    {
        const QMetaObject *metaObject = answer->metaObject();
        return metaObject->indexOfProperty("rightRatio") >= 0
            && metaObject->property(metaObject->indexOfProperty("userRatio")).isWritable();
    }

    void answerRightly(const QList<Core::Answers::Answer *> &answers) const override
    {
        for (Core::Answers::Answer *answer : answers)
            answer->setProperty("userRatio", answer->property("rightRatio"));
    }

    bool answerWrongly(const QList<Core::Answers::Answer *> &answers) const override
    {
        for (Core::Answers::Answer *answer : answers) {
            const double right = answer->property("rightRatio").toDouble();
            answer->setProperty("userRatio", right > 0.5 ? right - 0.4 : right + 0.4);
        }
        return !answers.isEmpty();
    }
};

} // namespace

AnswerDriver::~AnswerDriver() = default;

const std::vector<std::unique_ptr<AnswerDriver>> &AnswerDriver::drivers()
{
    static const std::vector<std::unique_ptr<AnswerDriver>> all = [] {
        std::vector<std::unique_ptr<AnswerDriver>> list;
        list.push_back(std::make_unique<CheckBoxDriver>());
        list.push_back(std::make_unique<TypedInputDriver>());
        list.push_back(std::make_unique<RatioDriver>());
        return list;
    }();
    return all;
}

} // namespace TestSupport
