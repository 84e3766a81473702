#include "support/unexpected_warnings.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace TestSupport {

void failOnUnexpectedWarnings(const QStringList &tolerated)
{
    // Qt Test searches a message for the pattern: anchored at its start, the look-ahead lets through
    // exactly the messages that one tolerated pattern matches whole.
    if (tolerated.isEmpty()) {
        QTest::failOnWarning(QRegularExpression(u"^"_s));
        return;
    }
    QTest::failOnWarning(QRegularExpression(u"^(?!(?:"_s + tolerated.join(u")$|(?:"_s) + u")$)"_s));
}

} // namespace TestSupport
