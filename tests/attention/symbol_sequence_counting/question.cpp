#include "tests/attention/symbol_sequence_counting/question.h"

#include "core/statements/textual_statement.h"
#include "tests/attention/symbol_sequence_counting/test.h"

using namespace Qt::StringLiterals;

namespace Tests::Attention::SymbolSequenceCounting {

Question::Question(const SymbolSequence &sequence)
    : CountQuestion({ new Core::Statements::TextualStatement(
                        sequence.toHtml(Test::symbolsPerLine), Core::Statements::TextualStatement::Big) },
        sequence.expectedCount)
    , m_symbols(sequence.symbols)
{ }

QUrl Question::qmlUrl() const
{
    return Test::sceneUrl(u"Question.qml"_s);
}

const QStringList &Question::symbols() const
{
    return m_symbols;
}

} // namespace Tests::Attention::SymbolSequenceCounting
