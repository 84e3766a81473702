#include "services/pending_results.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLockFile>
#include <QUuid>
#include <QVariantList>

#include "misc/settings.h"

using namespace Qt::StringLiterals;

namespace Services {

namespace {

// Added to each stored record.
const QString ownerKey = u"owner_id"_s;
const QString queueIdKey = u"queue_id"_s;
const QString claimKey = u"claimed_by"_s;
const QString maybeAppliedKey = u"maybe_applied"_s;
// Where the records that no identifiers read yet are set aside, as a list.
const QString unreadKey = u"i_unread"_s;

QString newId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

PendingResults::Entry entryOf(QJsonObject element)
{
    PendingResults::Entry entry;
    entry.queueId = element.take(queueIdKey).toString();
    entry.owner = element.take(ownerKey).toString();
    entry.maybeApplied = element.take(maybeAppliedKey).toBool();
    element.remove(claimKey);
    entry.record = std::move(element);
    return entry;
}

QList<QJsonObject> elementsOf(const QJsonDocument &document)
{
    QList<QJsonObject> elements;
    for (const QJsonValue &value : document.array()) {
        if (value.isObject())
            elements.append(value.toObject());
    }
    return elements;
}

// The identifier's value as this queue last wrote with it: a change is first read with the value before.
Misc::SecureStore::Identifier cached(const QString *value)
{
    return { [value] { return *value; }, [](std::function<void()>) { return QMetaObject::Connection(); } };
}

} // namespace

PendingResults::PendingResults(
    Misc::SecureStore::Identifier deviceId, Misc::SecureStore::Identifier authTokenId, const QString &lockDirectory)
    : m_lockDirectory(lockDirectory)
    , m_runId(newId())
    , m_deviceId(std::move(deviceId))
    , m_authTokenId(std::move(authTokenId))
    , m_deviceIdValue(m_deviceId.value())
    , m_authTokenIdValue(m_authTokenId.value())
    , m_store(std::make_unique<Misc::SecureStore>(cached(&m_deviceIdValue), cached(&m_authTokenIdValue), u'i'))
    , m_runLock(std::make_unique<QLockFile>(runLockPath(m_runId)))
{
    m_runLock->setStaleLockTime(0);
    if (!m_runLock->tryLock(0))
        qCWarning(lc()) << "This run's lock file could not be made:" << m_runLock->error();
    const auto onChange = [this] { onIdentifierChanged(); };
    m_connections = { m_deviceId.watch(onChange), m_authTokenId.watch(onChange) };
    update([](Elements &) {});
}

PendingResults::~PendingResults()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        QObject::disconnect(connection);
}

const QList<PendingResults::Entry> &PendingResults::entries() const
{
    return m_entries;
}

const PendingResults::Entry *PendingResults::find(const QString &queueId) const
{
    const auto found
        = std::ranges::find_if(m_entries, [&queueId](const Entry &entry) { return entry.queueId == queueId; });
    return found == m_entries.cend() ? nullptr : &*found;
}

void PendingResults::refresh()
{
    update([](Elements &) {});
}

QString PendingResults::add(const QJsonObject &record, const QString &owner)
{
    QJsonObject element = record;
    const QString queueId = newId();
    element.insert(queueIdKey, queueId);
    element.insert(ownerKey, owner);
    element.insert(claimKey, m_runId);
    element.insert(maybeAppliedKey, false);
    update([&element](Elements &elements) { elements.append(element); });
    qCInfo(lc()).noquote() << "Result" << queueId << "of the test variant"
                           << record.value("test_variant_id"_L1).toString() << "and the seed"
                           << record.value("seed"_L1).toInteger() << "queued";
    return queueId;
}

void PendingResults::remove(const QString &queueId)
{
    update([&queueId](Elements &elements) {
        elements.removeIf([&queueId](const QJsonObject &element) { return element.value(queueIdKey) == queueId; });
    });
}

void PendingResults::setOwner(const QString &queueId, const QString &owner)
{
    setField(queueId, ownerKey, owner);
}

void PendingResults::setMaybeApplied(const QString &queueId, bool maybeApplied)
{
    setField(queueId, maybeAppliedKey, maybeApplied);
}

void PendingResults::setField(const QString &queueId, const QString &key, const QJsonValue &value)
{
    update([&](Elements &elements) {
        for (QJsonObject &element : elements) {
            if (element.value(queueIdKey) == queueId)
                element.insert(key, value);
        }
    });
}

bool PendingResults::claim(const QString &queueId)
{
    bool claimed = false;
    update([&](Elements &elements) {
        for (QJsonObject &element : elements) {
            if (element.value(queueIdKey) != queueId)
                continue;
            const QString holder = element.value(claimKey).toString();
            if (holder.isEmpty() || holder == m_runId || !runs(holder)) {
                element.insert(claimKey, m_runId);
                claimed = true;
            }
        }
    });
    return claimed;
}

void PendingResults::onIdentifierChanged()
{
    // Read with the values it was written with, written again with the new ones.
    update([this](Elements &) {
        m_deviceIdValue = m_deviceId.value();
        m_authTokenIdValue = m_authTokenId.value();
    });
}

void PendingResults::update(const std::function<void(Elements &)> &change)
{
    QLockFile lock(m_lockDirectory + "/pending-results.lock"_L1);
    // Held for milliseconds; one left by a copy that was killed is stale at once, by its process id.
    lock.setStaleLockTime(0);
    if (!lock.tryLock(std::chrono::seconds(10)))
        qCWarning(lc()) << "The pending results could not be locked (" << lock.error() << "); changed all the same";

    const bool wasUnread = [this] {
        m_store->reload();
        return m_store->isUnread();
    }();
    Elements elements = readElements(wasUnread);
    const Elements before = elements;
    for (QJsonObject &element : elements) {
        // Written by a version that had no queue ids.
        if (element.value(queueIdKey).toString().isEmpty())
            element.insert(queueIdKey, newId());
    }
    const QString deviceIdBefore = m_deviceIdValue;
    const QString authTokenIdBefore = m_authTokenIdValue;
    change(elements);
    const bool identifiersChanged = deviceIdBefore != m_deviceIdValue || authTokenIdBefore != m_authTokenIdValue;
    if (elements != before || wasUnread || identifiersChanged) {
        QJsonArray array;
        for (const QJsonObject &element : std::as_const(elements))
            array.append(element);
        m_store->setDocument(QJsonDocument(array));
        // The same content is not written again by setDocument, but it must replace the unread record,
        // now set aside, and be encrypted with new identifiers.
        if (wasUnread || identifiersChanged)
            m_store->save();
    }

    QList<Entry> entries;
    for (const QJsonObject &element : std::as_const(elements))
        entries.append(entryOf(element));
    m_entries = std::move(entries);
    emit changed();
}

PendingResults::Elements PendingResults::readElements(bool storeUnread)
{
    Misc::Settings settings;
    QVariantList unread = settings.value(unreadKey).toList();
    const qsizetype unreadBefore = unread.size();
    Elements elements;
    if (storeUnread) {
        // Kept for identifiers that read it; this copy goes on with what it read last.
        const QByteArray record = m_store->storedRecord();
        if (!unread.contains(record)) {
            qCWarning(lc()) << "The pending results stored cannot be read; they are set aside until they can";
            unread.append(record);
        }
        QJsonArray array;
        for (const Entry &entry : std::as_const(m_entries)) {
            QJsonObject element = entry.record;
            element.insert(queueIdKey, entry.queueId);
            element.insert(ownerKey, entry.owner);
            element.insert(maybeAppliedKey, entry.maybeApplied);
            array.append(element);
        }
        elements = elementsOf(QJsonDocument(array));
    } else {
        elements = elementsOf(m_store->document());
    }
    bool merged = false;
    for (auto record = unread.begin(); record != unread.end();) {
        const std::optional<QJsonDocument> document = m_store->documentOf(record->toByteArray());
        if (!document) {
            ++record;
            continue;
        }
        for (QJsonObject element : elementsOf(*document)) {
            const QJsonValue queueId = element.value(queueIdKey);
            const bool known = std::ranges::any_of(
                elements, [&queueId](const QJsonObject &other) { return other.value(queueIdKey) == queueId; });
            if (known && !queueId.toString().isEmpty())
                continue;
            // Anything may have happened to it since it was set aside: the server is asked first.
            element.insert(maybeAppliedKey, true);
            elements.append(element);
        }
        record = unread.erase(record);
        merged = true;
    }
    if (merged)
        qCInfo(lc()) << "Pending results set aside were read and merged";
    if (unread.size() != unreadBefore || merged) {
        if (unread.isEmpty())
            settings.remove(unreadKey);
        else
            settings.setValue(unreadKey, unread);
        settings.sync();
    }
    return elements;
}

bool PendingResults::runs(const QString &runId) const
{
    if (runId == m_runId)
        return true;
    // Read from the settings file: only a run id of this class's making names a file.
    if (QUuid::fromString(runId).isNull())
        return false;
    QLockFile other(runLockPath(runId));
    other.setStaleLockTime(0);
    if (other.tryLock(0)) {
        other.unlock();
        return false;
    }
    return other.error() == QLockFile::LockFailedError;
}

QString PendingResults::runLockPath(const QString &runId) const
{
    return m_lockDirectory + "/run-"_L1 + runId + ".lock"_L1;
}

} // namespace Services
