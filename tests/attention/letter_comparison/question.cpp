/*
 * Builds one step of a letter n-back series. The constructor takes over the letters of the
 * previous question, adds one, shows what the candidate has not seen yet and asks whether the new
 * letter equals the one n places back. The grown series, read back through letters(), is what the
 * next question starts from.
 */
#include "tests/attention/letter_comparison/question.h"

#include <span>

#include "core/statements/textual_statement.h"
#include "core/tests/random_source.h"
#include "tests/attention/common/n_back_draw.h"
#include "tests/attention/letter_comparison/test.h"

using namespace Qt::StringLiterals;

namespace Tests::Attention::LetterComparison {

namespace {

const QString &alphabet()
{
    static const QString letters = u"abcdefghijklmnopqrstuvwxyz"_s;
    return letters;
}

// A view and not a copy: text must outlive it and stay unchanged while it is used.
std::span<const QChar> charactersOf(const QString &text)
{
    return { text.constData(), std::size_t(text.size()) };
}

bool sameLetter(QChar left, QChar right)
{
    return left.toCaseFolded() == right.toCaseFolded();
}

} // namespace

QString Question::similarLetters()
{
    return u"bcdgptv"_s;
}

Question::Question(std::size_t n, bool similarLetters, Core::Tests::RandomSource &random, QString previousLetters)
    : m_letters(std::move(previousLetters))
{
    // The qualified name is needed because the parameter of the same name hides the function.
    const QString pool = similarLetters ? Question::similarLetters() : alphabet();
    if (m_letters.isEmpty()) {
        for (std::size_t i = 0; i < n; ++i)
            m_letters.append(pool.at(random.uniformInt<qsizetype>(0, pool.size() - 1)));
    }
    // The first question shows the whole series, the later ones their own letter.
    const qsizetype firstShown = std::size_t(m_letters.size()) == n ? 0 : m_letters.size();
    // The draw reads m_letters through a view, so the new letter is appended only afterwards.
    const QChar next = drawNBackItem<QChar>(charactersOf(m_letters), n, charactersOf(pool), &sameLetter, random);
    // Every letter gets a case of its own, whichever way it was drawn.
    m_letters.append(random() % 100 > 49 ? next.toUpper() : next.toLower());

    std::vector<Shown> letters;
    for (qsizetype i = firstShown; i < m_letters.size(); ++i) {
        const QString text(m_letters.at(i));
        letters.push_back({ new Core::Statements::TextualStatement(text, Core::Statements::TextualStatement::Huge),
            text, letterDurationMs });
    }
    showInTurn(letters, false);
    // With n = 2 the first question holds 3 letters and compares index 3 - 2 - 1 = 0 with the
    // last; the next holds 4 and compares index 1.
    const QChar compared = m_letters.at(m_letters.size() - qsizetype(n) - 1);
    askYesOrNo(compared.toLower() == m_letters.back().toLower(), answerDurationMs);
}

std::size_t Question::seriesLength() const
{
    return std::size_t(m_letters.size());
}

const QString &Question::letters() const
{
    return m_letters;
}

} // namespace Tests::Attention::LetterComparison
