#include "services/logged_body.h"

#include <QJsonDocument>
#include <QTest>

#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;

class LoggedBodyTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void keepsAShortPrefix_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("logged");
        const QByteArray limit(2048, 'a');
        QTest::newRow("short") << QByteArray(R"({"errors":[]})") << uR"({"errors":[]})"_s;
        QTest::newRow("at the limit") << limit << QString::fromLatin1(limit);
        QTest::newRow("a byte more") << limit + 'b' << QString::fromLatin1(limit) + u"… (2049 bytes)"_s;
        QTest::newRow("64 MiB") << QByteArray(64 * 1024 * 1024, 'a')
                                << QString::fromLatin1(limit) + u"… (67108864 bytes)"_s;
        // "é" is two bytes, the second past the limit: it goes whole or not at all.
        QTest::newRow("a character across the cut") << QByteArray(2047, 'a') + "\xc3\xa9" + QByteArray(10, 'c')
                                                    << QString::fromLatin1(QByteArray(2047, 'a')) + u"… (2059 bytes)"_s;
    }

    void keepsAShortPrefix()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, logged);
        QCOMPARE(Services::loggedBody(body), logged);
    }

    void logsADocumentInItsFormat()
    {
        const QByteArray indented = "{\n    \"errors\": [\n        1\n    ]\n}\n";
        const QJsonDocument reply = QJsonDocument::fromJson(indented);
        QCOMPARE(Services::loggedBody(reply), uR"({"errors":[1]})"_s);
        QCOMPARE(Services::loggedBody(reply, QJsonDocument::Indented), QString::fromLatin1(indented));
        const QString cut = Services::loggedBody(QJsonDocument::fromJson("[\"" + QByteArray(5000, 'x') + "\"]"));
        QVERIFY(cut.startsWith(u"[\"xxx"_s));
        QVERIFY(cut.endsWith(u"… (5004 bytes)"_s));
    }
};

QTEST_GUILESS_MAIN(LoggedBodyTest)
#include "logged_body_test.moc"
