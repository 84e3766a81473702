/*
 * Judges typed text against a list of accepted answers. By default the text must equal one of them
 * exactly. In numeric mode only the first accepted answer counts, and the comparison goes by its
 * form: as a time, as a number with any unit split off, or as trimmed text when neither side has a
 * number.
 */
#include "core/answers/input_answer.h"

#include <algorithm>

#include <QLocale>

namespace Core::Answers {

namespace {

bool readsAsNumber(const QString &text)
{
    bool ok = false;
    text.toInt(&ok);
    if (ok)
        return true;
    // Catches decimals and whole numbers too large for an int; the French attempt below adds the
    // decimal comma, as in "2,5".
    QLocale::c().toDouble(text, &ok);
    if (ok)
        return true;
    QLocale(QLocale::French).toDouble(text, &ok);
    return ok;
}

bool isSign(QChar c)
{
    return c == u'-' || c == u'+';
}

bool hasDigit(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

QString withoutSpaces(QString text)
{
    return text.remove(u' ');
}

// Compares as text, trying the input with both separators: against "8h30", the input "8 : 30"
// becomes "8h30" and matches. The last two tests also let a point stand for a comma.
bool timesMatch(const QString &input, const QString &reference)
{
    const QString trimmed = input.trimmed();
    const QString a = withoutSpaces(QString(trimmed).replace(u':', u'h'));
    const QString b = withoutSpaces(QString(trimmed).replace(u'h', u':'));
    const QString t = withoutSpaces(reference.trimmed());
    const auto commas = [](QString text) { return text.replace(u'.', u','); };
    return a == t || b == t || commas(a) == commas(t) || commas(b) == commas(t);
}

} // namespace

InputAnswer::InputAnswer(QStringList trueAnswers)
    : m_trueAnswers(std::move(trueAnswers))
{ }

InputAnswer::InputAnswer(const QString &trueAnswer)
    : InputAnswer(QStringList { trueAnswer })
{ }

QStringList InputAnswer::trueAnswers() const
{
    return m_trueAnswers;
}

QString InputAnswer::userInput() const
{
    return m_userInput;
}

void InputAnswer::setUserInput(const QString &userInput)
{
    if (userInput == m_userInput)
        return;
    m_userInput = userInput;
    emit userInputChanged();
}

bool InputAnswer::verified() const
{
    return numeric ? numericallyVerified() : m_trueAnswers.contains(m_userInput);
}

// Grows the number one character at a time while it still reads as one: "-12 km" passes "-", "-1"
// and "-12", stops by the "k", and gives "-12" and "km".
std::pair<QString, QString> InputAnswer::splitNumberAndUnit(const QString &text)
{
    const QString trimmed = text.trimmed();
    QString number;
    qsizetype length = 0;
    while (length < trimmed.size()) {
        const QChar c = trimmed.at(length);
        const QString candidate = number + c;
        // A leading sign reads as no number by itself, but what follows it may.
        if (!readsAsNumber(candidate) && !(number.isEmpty() && isSign(c)))
            break;
        number = candidate;
        ++length;
    }
    // A lone sign gets through the loop, so without a digit the whole text is returned as the
    // unit.
    if (!hasDigit(number))
        return { QString(), trimmed };
    return { number.trimmed(), trimmed.mid(length).trimmed() };
}

bool InputAnswer::numericallyVerified() const
{
    // value(0) gives an empty string when there are no accepted answers, where indexing would be
    // out of range.
    const QString reference = m_trueAnswers.value(0);
    // A word with an "h" is no time.
    if (hasDigit(reference) && (reference.contains(u'h') || reference.contains(u':')))
        return timesMatch(m_userInput, reference);

    // Units are left out of the comparison on both sides, so "12 km" matches "12".
    const QString u = splitNumberAndUnit(m_userInput).first;
    const QString r = splitNumberAndUnit(reference).first;
    // Without a number on either side there is nothing to be lenient about.
    if (u.isEmpty() && r.isEmpty())
        return m_userInput.trimmed() == reference.trimmed();
    const QString u1 = QString(u).replace(u',', u'.');
    const QString r1 = QString(r).replace(u',', u'.');
    bool userOk = false;
    bool referenceOk = false;
    const double userValue = QLocale::c().toDouble(u1, &userOk);
    const double referenceValue = QLocale::c().toDouble(r1, &referenceOk);
    // Comparing values lets "3,50" match "3.5", which differ as text.
    if (userOk && referenceOk && userValue == referenceValue)
        return true;
    // Decides only where a parse failed, since equal texts that parse have equal values; a number
    // on one side alone ends here as false.
    return u == r || QString(u).replace(u'.', u',') == r || u1 == r;
}

} // namespace Core::Answers
