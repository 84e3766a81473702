/*
 * Builds one counting question from what the test has drawn: a line with the reference picture,
 * then the block of pictures as HTML, both handed to CountQuestion with the number to find. The
 * family name, the reference and the symbols are kept besides, so that Test::generate can read the
 * family of the last question and draw another.
 */
#include "tests/attention/similar_symbol_counting/question.h"

#include "core/statements/textual_statement.h"
#include "tests/attention/similar_symbol_counting/test.h"

using namespace Qt::StringLiterals;

namespace Tests::Attention::SimilarSymbolCounting {

namespace {

using Core::Statements::TextualStatement;

// The reference as a link relative to the scene that shows it, from which "../../" reaches the pack's
// root.
TextualStatement *referenceLine(const QString &reference)
{
    // Works on a copy, as replace changes the string in place: ":/tests/a.png" becomes
    // "../../tests/a.png".
    const QString link = QString(reference).replace(u":/"_s, u"../../"_s);
    return new TextualStatement(
        QObject::tr("Reference symbol:") + u"&nbsp;<img src=\"%1\"><br>"_s.arg(link), TextualStatement::Normal);
}

} // namespace

Question::Question(const QString &family, const QString &reference, const SymbolSequence &block)
    : CountQuestion({ referenceLine(reference),
                        new TextualStatement(block.toHtml(Test::picturesPerLine), TextualStatement::Normal) },
        block.expectedCount)
    , m_family(family)
    , m_reference(reference)
    , m_block(block.symbols)
{ }

const QString &Question::family() const
{
    return m_family;
}

const QString &Question::reference() const
{
    return m_reference;
}

const QStringList &Question::block() const
{
    return m_block;
}

} // namespace Tests::Attention::SimilarSymbolCounting
