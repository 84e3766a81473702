#pragma once

#include <array>

#include <QString>

namespace Core::Questions {
class Question;
}
namespace Core::Tests {
class RandomSource;
}

namespace Tests::Reasoning::LogicalDeduction {

// The four forms a conclusion about X and P can take, in the order the answers list them.
enum class Form { AllAre, SomeAre, SomeAreNot, NoneIs };

inline constexpr std::array<Form, 4> forms { Form::AllAre, Form::SomeAre, Form::SomeAreNot, Form::NoneIs };

// A valid syllogism over the terms X, M and P, each written after a space. The premises are
// untranslated texts; the conclusion is kept as its form, so that the right answer is found by what it
// says whatever the language is when the question is made.
struct Syllogism
{
    const char *majorPremise;
    const char *minorPremise;
    Form conclusion;
};

const std::array<Syllogism, 15> &syllogisms();

// The form's text in the current language, still over X and P.
QString formText(Form form);

// Every " X", then every " M", then every " P" of text replaced by a space and its word.
QString substituteTerms(QString text, const std::array<QString, 3> &words);

// Two premises about three made-up words, the three other forms as the wrong answers, and the last
// of the four shuffled answers replaced by "No answer is correct".
Core::Questions::Question *makeSyllogismQuestion(Core::Tests::RandomSource &random);

} // namespace Tests::Reasoning::LogicalDeduction
