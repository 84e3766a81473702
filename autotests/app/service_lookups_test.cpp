/*
 * Checks that ServiceLookups answers the questions of the models and the core from the real
 * services, and that it is installed for them just as long as it lives. The services are built
 * anew for each test and filled straight from JSON, so no server takes part. Two tests are in the
 * catalogue but only one has a kind in the bank, which shows the difference between a derived
 * duration and the allotted one.
 */
#include "app/service_lookups.h"

#include <memory>
#include <optional>

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include "core/tests/test.h"
#include "models/test.h"
#include "models/test_variant.h"
#include "services/device_handler.h"
#include "services/network_manager.h"
#include "services/selection_fetcher.h"
#include "services/session_handler.h"
#include "services/test_bank.h"
#include "services/test_variant_handler.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;

namespace {

// The ids contain letters in lower case, which the lookup with an upper case id relies on.
const QString derivingTestId = u"7a4e2c10-5d3b-4f8a-b1c9-0e6d2f8a3b01"_s;
const QString kindlessTestId = u"7a4e2c10-5d3b-4f8a-b1c9-0e6d2f8a3b02"_s;

// A kind whose duration follows the number of questions.
class DerivingKind final : public Core::Tests::Test
{
public:
    QUuid uuid() const override { return QUuid::fromString(derivingTestId); }
    std::optional<qint64> derivedDuration(const Models::TestVariant *variant) override
    {
        // In milliseconds, one second a question: the 12 questions of variant() give 12000.
        return qint64(variant->questionsMaximum()) * 1000;
    }
    Core::Questions::Question *generate(const Models::TestVariant *, Core::Tests::RandomSource &,
        const std::vector<Core::Questions::Question *> &) override
    {
        // The tests here ask only for durations, so no question is ever needed.
        return nullptr;
    }
};

// Both variants get the same 90000 ms and 12 questions, so a different effective time can come
// only from the kind of their test.
QJsonObject variant(const QString &testId)
{
    return { { "id"_L1, testId + u"-variant"_s }, { "test_id"_L1, testId }, { "allotted_time_ms"_L1, 90000 },
        { "questions_maximum"_L1, 12 } };
}

} // namespace

class ServiceLookupsTest : public QObject
{
    Q_OBJECT

private slots:
    // No desktop credential store: the session service falls back at once.
    void initTestCase() { qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/trivola-test-bus"); }

    // Each service takes plain pointers to the ones before it, so the order of creation is fixed:
    // the catalogue needs the session and the bank, and the variants need the catalogue.
    void init()
    {
        TestSupport::failOnUnexpectedWarnings();
        m_network = std::make_unique<Services::NetworkManager>();
        m_bank = std::make_unique<Services::TestBank>();
        m_device = std::make_unique<Services::DeviceHandler>(m_network.get());
        m_session = std::make_unique<Services::SessionHandler>(m_device.get(), m_network.get(), QUuid::createUuid());
        m_catalogue = std::make_unique<Services::SelectionFetcher>(
            m_network.get(), m_session.get(), m_bank.get(), m_device.get());
        m_variants = std::make_unique<Services::TestVariantHandler>(
            m_network.get(), m_catalogue.get(), m_session.get(), m_device.get());
        // The bank takes ownership of the kind. Nothing is inserted for kindlessTestId, so that
        // looking up its kind finds nothing.
        m_bank->insert(std::make_unique<DerivingKind>());
    }

    // Releases the services in the reverse order, users before what they use. Left to the next
    // init(), the old network manager would be replaced first, while the old services still
    // pointed to it.
    void cleanup()
    {
        m_variants.reset();
        m_catalogue.reset();
        m_session.reset();
        m_device.reset();
        m_bank.reset();
        m_network.reset();
    }

    void answersFromTheServices()
    {
        // Constructing it also installs it, which the duration checks further down depend on.
        ServiceLookups lookups(m_catalogue.get(), m_bank.get(), m_session.get(), m_variants.get());
        const QJsonArray tests { QJsonObject { { "id"_L1, derivingTestId } },
            QJsonObject { { "id"_L1, kindlessTestId } } };
        m_catalogue->setSelectionsFromJson({ QJsonObject { { "id"_L1, u"s"_s }, { "tests"_L1, tests } } });
        m_variants->setTestVariantsFromJson({ variant(derivingTestId), variant(kindlessTestId) });

        QCOMPARE(lookups.findTestById(derivingTestId), m_catalogue->findTestById(derivingTestId));
        // Ids are compared as text, case included, although both spellings are the same UUID.
        QCOMPARE(lookups.findTestById(derivingTestId.toUpper()), nullptr);
        QCOMPARE(lookups.findTestUuid(derivingTestId), QUuid::fromString(derivingTestId));
        // An unknown id gives the null UUID, and the null UUID in turn finds no kind.
        QCOMPARE(lookups.findTestUuid(u"unknown"_s), QUuid());
        QCOMPARE(
            lookups.findTestKind(QUuid::fromString(derivingTestId)), m_bank->find(QUuid::fromString(derivingTestId)));
        QCOMPARE(lookups.findTestKind(QUuid::fromString(kindlessTestId)), nullptr);
        QCOMPARE(lookups.findTestKind(QUuid()), nullptr);
        QCOMPARE(lookups.testVariants(), m_variants->testVariants());
        QCOMPARE(lookups.signedInUser(), nullptr);

        // The models reach the kind's duration through the installed lookups.
        const QList<Models::TestVariant *> &variants = m_variants->testVariants();
        // Guards the indexing below: a failed comparison leaves the function before at(0) or at(1)
        // is reached. The variants keep the order of the JSON array.
        QCOMPARE(variants.size(), 2);
        QVERIFY(variants.at(0)->durationDerived());
        // The derived 12 * 1000 ms wins over the allotted 90000 ms; the variant without a kind
        // keeps its 90000.
        QCOMPARE(variants.at(0)->effectiveAllottedTimeMs(), qint64(12000));
        QVERIFY(!variants.at(1)->durationDerived());
        QCOMPARE(variants.at(1)->effectiveAllottedTimeMs(), qint64(90000));
        QVERIFY(!variants.at(0)->editable());

        // The signal of the handler is emitted by hand to see that the lookups pass it on, exactly
        // once.
        QSignalSpy fetched(&lookups, &Models::Lookups::testVariantsFetched);
        emit m_variants->testVariantsFetched();
        QCOMPARE(fetched.size(), 1);
    }

    void installedForItsLifetime()
    {
        {
            // The inner scope ends the life of the lookups before the checks that nothing is
            // installed any more.
            ServiceLookups lookups(m_catalogue.get(), m_bank.get(), m_session.get(), m_variants.get());
            QVERIFY(Models::Lookups::installed() == &lookups);
            QVERIFY(Core::Lookups::installed() == &lookups);
        }
        QVERIFY(!Models::Lookups::installed());
        QVERIFY(!Core::Lookups::installed());

        // Installed over by others meanwhile, it leaves theirs in place.
        auto first
            = std::make_unique<ServiceLookups>(m_catalogue.get(), m_bank.get(), m_session.get(), m_variants.get());
        // The second takes the place of the first while that one still exists. Destroying the
        // first must then clear neither pointer, as both already belong to the second.
        ServiceLookups second(m_catalogue.get(), m_bank.get(), m_session.get(), m_variants.get());
        first.reset();
        QVERIFY(Models::Lookups::installed() == &second);
        QVERIFY(Core::Lookups::installed() == &second);
    }

private:
    std::unique_ptr<Services::NetworkManager> m_network;
    std::unique_ptr<Services::TestBank> m_bank;
    std::unique_ptr<Services::DeviceHandler> m_device;
    std::unique_ptr<Services::SessionHandler> m_session;
    std::unique_ptr<Services::SelectionFetcher> m_catalogue;
    std::unique_ptr<Services::TestVariantHandler> m_variants;
};

QTEST_GUILESS_MAIN(ServiceLookupsTest)
#include "service_lookups_test.moc"
