#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace Core::Tests {
class RandomSource;
}

namespace Tests::Attention {

// A row of symbols shown as one block of rich text, and the number the candidate works out from it.
struct SymbolSequence
{
    // Texts ("x", "/", "+"), or pack paths of pictures (":/…") when images is set.
    QStringList symbols;
    // May be negative.
    qint32 expectedCount = 0;
    bool images = false;

    // count text symbols: "/" one time in ten, else "+" one time in ten, else "x", which counts +1
    // until a "/" is seen and -1 from it until the next "+". Nothing is drawn for a count below 1.
    static SymbolSequence random(qsizetype count, Core::Tests::RandomSource &random);

    // A picture's source in rich text: a pack path (":/…") as its "qrc:" URL, anything else as it is.
    static QString imageSource(const QString &path);

    // The symbols separated by spaces, perLine of them a line; pictures as img tags, a pack path
    // turned into its "qrc:" URL. perLine is positive.
    QString toHtml(qsizetype perLine) const;
};

} // namespace Tests::Attention
