/*
 * Builds a counting question from a symbol sequence: the base class receives the text, laid out by
 * Test::symbolsPerLine, and the expected count, while the symbols are kept here for symbols() to
 * return.
 */
#include "tests/attention/symbol_sequence_counting/question.h"

#include "core/statements/textual_statement.h"
#include "tests/attention/symbol_sequence_counting/test.h"

namespace Tests::Attention::SymbolSequenceCounting {

Question::Question(const SymbolSequence &sequence)
    : CountQuestion({ new Core::Statements::TextualStatement(
                        sequence.toHtml(Test::symbolsPerLine), Core::Statements::TextualStatement::Big) },
        sequence.expectedCount)
    , m_symbols(sequence.symbols)
{ }

const QStringList &Question::symbols() const
{
    return m_symbols;
}

} // namespace Tests::Attention::SymbolSequenceCounting
