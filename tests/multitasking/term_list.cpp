/*
 * Turns a flat list of terms into text or into its value. Formatting walks the list once, writing
 * each term's sign and operand. Evaluation folds products and quotients first and sums afterwards.
 * Both treat a null list as an empty one.
 */
#include "tests/multitasking/term_list.h"

#include <QDebug>

using namespace Qt::StringLiterals;

namespace Tests::Multitasking {

namespace {

// A leading plus is left out, and so is a leading minus before 0, so that no text begins with −0.
QString signText(const Term &term, bool first)
{
    switch (term.operation) {
    case Term::Plus:
        return first ? QString() : u"+ "_s;
    case Term::Minus:
        return first && term.operand == 0 ? QString() : u"\u2212 "_s;
    case Term::Times:
        return u"\u00d7 "_s;
    case Term::Divide:
        return u"\u00f7 "_s;
    default:
        return {};
    }
}

} // namespace

QString formatTerms(const std::shared_ptr<const TermList> &terms)
{
    QString text;
    if (!terms)
        return text;
    for (std::size_t i = 0; i < terms->size(); ++i) {
        const Term &term = terms->at(i);
        text += signText(term, i == 0) + QString::number(term.operand);
        if (i + 1 < terms->size())
            text += u' ';
    }
    return text;
}

int evaluateTerms(const std::shared_ptr<const TermList> &terms)
{
    if (!terms || terms->empty())
        return 0;
    TermList folded { terms->front() };
    for (std::size_t i = 1; i < terms->size(); ++i) {
        const Term &term = terms->at(i);
        // Taken again on each turn, since push_back may move the terms. Folding works on the
        // magnitude while the sign waits in the operation: 12 + 5 − 3 × 4 folds to +12, +5, −12,
        // worth 5.
        quint32 &before = folded.back().operand;
        if (term.operation == Term::Times) {
            before *= term.operand;
        } else if (term.operation == Term::Divide) {
            if (term.operand == 0) {
                qWarning() << "A division by 0 in" << formatTerms(terms) << "counts as 0";
                before = 0;
            } else {
                before /= term.operand;
            }
        } else {
            folded.push_back(term);
        }
    }
    quint32 sum = 0;
    for (const Term &term : folded) {
        if (term.operation == Term::Plus)
            sum += term.operand;
        else if (term.operation == Term::Minus)
            sum -= term.operand;
    }
    return int(sum);
}

} // namespace Tests::Multitasking
