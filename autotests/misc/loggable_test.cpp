/*
 * Checks that a logging category takes the class name from the meta-object, without its
 * namespaces, and can be used for logging.
 */
#include "misc/loggable.h"

#include <QTest>

#include "support/unexpected_warnings.h"

namespace Services::Deep {

class Named final : public QObject, public Misc::Loggable<Named>
{
    Q_OBJECT
};

// No meta-object of its own: logs under its nearest Qt base.
class Plain final : public QObject, public Misc::Loggable<Plain>
{
};

} // namespace Services::Deep

class LoggableTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void namesCategoriesAfterTheClass()
    {
        const Services::Deep::Named named;
        const Services::Deep::Plain plain;
        QCOMPARE(QByteArray(Services::Deep::Named::lc().categoryName()), QByteArray("Named"));
        QCOMPARE(QByteArray(Services::Deep::Plain::lc().categoryName()), QByteArray("QObject"));
        // Addresses are compared: repeated calls must return the same category object, not an
        // equal one.
        QCOMPARE(&Services::Deep::Named::lc(), &Services::Deep::Named::lc());
        // ignoreMessage fails the test if the text never arrives, so this also shows that the
        // category lets info messages through.
        QTest::ignoreMessage(QtInfoMsg, "hello");
        qCInfo(Services::Deep::Named::lc()) << "hello";
    }
};

QTEST_GUILESS_MAIN(LoggableTest)
#include "loggable_test.moc"
