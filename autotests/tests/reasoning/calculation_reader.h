#pragma once

// What the calculation kinds' tests share: reading back a printed calculation, independently of the
// trees that printed it.

#include <optional>

#include <QHash>
#include <QString>

namespace ReasoningChecks {

using namespace Qt::StringLiterals;

// Reads a calculation back as it is printed, independently of the trees: numbers with U+2212 and a
// space, letters of the given values, sums, products with × or implied before "(" or a letter.
class CalculationReader
{
public:
    CalculationReader(const QString &text, const QHash<QChar, qint64> &letters)
        : m_text(QString(text).remove(u"<i>"_s).remove(u"</i>"_s).remove(u' ').remove(u','))
        , m_letters(letters)
    { }

    std::optional<qint64> read()
    {
        const qint64 value = sum();
        return m_at == m_text.size() && m_valid ? std::optional(value) : std::nullopt;
    }

private:
    QChar peek() const { return m_at < m_text.size() ? m_text[m_at] : QChar(); }

    qint64 sum()
    {
        qint64 value = product();
        while (peek() == u'+' || peek() == u'\u2212') {
            const bool minus = peek() == u'\u2212';
            ++m_at;
            // "4 − 3" is the sum of 4 and the literal −3.
            value += minus ? -product() : product();
        }
        return value;
    }

    qint64 product()
    {
        qint64 value = factor();
        while (peek() == u'\u00D7' || peek() == u'(' || peek().isLetter()) {
            if (peek() == u'\u00D7')
                ++m_at;
            value *= factor();
        }
        return value;
    }

    qint64 factor()
    {
        if (peek() == u'\u2212') {
            ++m_at;
            return -factor();
        }
        if (peek() == u'(') {
            ++m_at;
            const qint64 value = sum();
            m_valid = m_valid && peek() == u')';
            ++m_at;
            return value;
        }
        if (peek().isLetter()) {
            m_valid = m_valid && m_letters.contains(peek());
            return m_letters.value(m_text[m_at++]);
        }
        const qsizetype start = m_at;
        while (peek().isDigit())
            ++m_at;
        m_valid = m_valid && m_at > start;
        return QStringView(m_text).mid(start, m_at - start).toLongLong();
    }

    const QString m_text;
    const QHash<QChar, qint64> m_letters;
    qsizetype m_at = 0;
    bool m_valid = true;
};

// A number as shown, with U+2212 and group separators.
inline qint64 shownValue(const QString &text)
{
    return QString(text).remove(u' ').remove(u',').replace(u'\u2212', u'-').toLongLong();
}

} // namespace ReasoningChecks
