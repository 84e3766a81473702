#include "support/answer_driver.h"

#include "support/check_box_driver.h"
#include "support/typed_input_driver.h"

namespace TestSupport {

AnswerDriver::~AnswerDriver() = default;

const std::vector<std::unique_ptr<AnswerDriver>> &AnswerDriver::drivers()
{
    static const std::vector<std::unique_ptr<AnswerDriver>> all = [] {
        std::vector<std::unique_ptr<AnswerDriver>> list;
        list.push_back(std::make_unique<CheckBoxDriver>());
        list.push_back(std::make_unique<TypedInputDriver>());
        return list;
    }();
    return all;
}

} // namespace TestSupport
