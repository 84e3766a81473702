#include "services/pending_results.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include <QDebug>
#include <QDir>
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

// An identifier that the store does not watch: this queue decides when the record is written again.
Misc::SecureStore::Identifier unwatched(std::function<QString()> value)
{
    return { std::move(value), [](std::function<void()>) { return QMetaObject::Connection(); } };
}

} // namespace

PendingResults::PendingResults(
    Misc::SecureStore::Identifier deviceId, Misc::SecureStore::Identifier authTokenId, const QString &lockDirectory)
    : m_lockDirectory(lockDirectory)
    , m_runId(newId())
    , m_deviceId(std::move(deviceId))
    , m_authTokenId(std::move(authTokenId))
    , m_deviceIdValue(m_deviceId.value())
    // Keyed by the device id alone: every copy of the program and every sign-in reads it, whatever
    // the token of the moment (a new one comes with each sign-in, and it may not be readable at start).
    , m_store(std::make_unique<Misc::SecureStore>(
          unwatched([this] { return m_deviceIdValue; }), unwatched([] { return QString(); }), u'i'))
    , m_runLock(std::make_unique<QLockFile>(runLockPath(m_runId)))
{
    m_runLock->setStaleLockTime(0);
    if (!m_runLock->tryLock(0))
        qCWarning(lc()) << "This run's lock file could not be made:" << m_runLock->error();
    // Those that copies killed before their end left: taken and so removed.
    const QStringList runLocks = QDir(m_lockDirectory).entryList({ u"run-*.lock"_s }, QDir::Files);
    for (const QString &name : runLocks)
        runs(name.sliced(4).chopped(5));
    m_connections = { m_deviceId.watch([this] { onDeviceIdChanged(); }), m_authTokenId.watch([this] { refresh(); }) };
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
                // What the copy that ended did with it is not known: it may have sent it.
                if (!holder.isEmpty() && holder != m_runId)
                    element.insert(maybeAppliedKey, true);
                element.insert(claimKey, m_runId);
                claimed = true;
            }
        }
    });
    return claimed;
}

void PendingResults::onDeviceIdChanged()
{
    // Read with the id it was written with, written again with the new one.
    update([this](Elements &) { m_deviceIdValue = m_deviceId.value(); });
}

void PendingResults::update(const std::function<void(Elements &)> &change)
{
    QLockFile lock(m_lockDirectory + "/pending-results.lock"_L1);
    // Held for milliseconds; one left by a copy that was killed is stale at once, by its process id.
    lock.setStaleLockTime(0);
    if (!lock.tryLock(std::chrono::seconds(10)))
        qCWarning(lc()) << "The pending results could not be locked (" << lock.error() << "); changed all the same";

    m_store->reload();
    const bool wasUnread = m_store->isUnread();
    bool merged = false;
    std::optional<QVariantList> unreadLeft;
    Elements elements = readElements(wasUnread, merged, unreadLeft);
    const Elements before = elements;
    for (QJsonObject &element : elements) {
        // Written by a version that had no queue ids.
        if (element.value(queueIdKey).toString().isEmpty())
            element.insert(queueIdKey, newId());
    }
    const QString deviceIdBefore = m_deviceIdValue;
    change(elements);
    const bool identifiersChanged = deviceIdBefore != m_deviceIdValue;
    // What was set aside and merged is in the stored record only once written: its own record is gone.
    if (elements != before || wasUnread || identifiersChanged || merged) {
        QJsonArray array;
        for (const QJsonObject &element : std::as_const(elements))
            array.append(element);
        m_store->setDocument(QJsonDocument(array));
        // The same content is not written again by setDocument, but it must replace the unread record,
        // now set aside, and be encrypted with new identifiers.
        if (wasUnread || identifiersChanged)
            m_store->save();
    }
    // The records merged leave the settings only now that the queue that holds them is written: a copy
    // killed in between finds them again, and merges no result twice.
    if (unreadLeft)
        keepUnread(*unreadLeft);

    QList<Entry> entries;
    for (const QJsonObject &element : std::as_const(elements))
        entries.append(entryOf(element));
    m_entries = std::move(entries);
    m_elements = std::move(elements);
    emit changed();
}

PendingResults::Elements PendingResults::readElements(
    bool storeUnread, bool &merged, std::optional<QVariantList> &unreadLeft)
{
    Misc::Settings settings;
    QVariantList unread = settings.value(unreadKey).toList();
    const qsizetype unreadBefore = unread.size();
    Elements elements;
    const QByteArray stored = m_store->storedRecord();
    // Earlier versions keyed it by the auth token id too.
    const std::optional<QJsonDocument> tokenKeyed
        = storeUnread ? m_store->documentOf(stored, m_authTokenId.value()) : std::nullopt;
    if (tokenKeyed) {
        elements = elementsOf(*tokenKeyed);
    } else if (storeUnread) {
        // Kept for identifiers that read it; this copy goes on with what it read last.
        if (!unread.contains(stored)) {
            qCWarning(lc()) << "The pending results stored cannot be read; they are set aside until they can";
            unread.append(stored);
            // Before anything replaces the record.
            keepUnread(unread);
        }
        elements = m_elements;
    } else {
        elements = elementsOf(m_store->document());
    }
    // A failed attempt is logged: the records set aside are tried again only with identifiers not tried yet.
    const QString identifiers = m_deviceIdValue + u' ' + m_authTokenId.value();
    const bool tryUnread = unread.size() != unreadBefore || identifiers != m_unreadTriedWith;
    m_unreadTriedWith = identifiers;
    for (auto record = unread.begin(); tryUnread && record != unread.end();) {
        std::optional<QJsonDocument> document = m_store->documentOf(record->toByteArray());
        if (!document)
            document = m_store->documentOf(record->toByteArray(), m_authTokenId.value());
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
    if (merged) {
        qCInfo(lc()) << "Pending results set aside were read and merged";
        unreadLeft = unread;
    }
    return elements;
}

void PendingResults::keepUnread(const QVariantList &unread)
{
    Misc::Settings settings;
    if (unread.isEmpty())
        settings.remove(unreadKey);
    else
        settings.setValue(unreadKey, unread);
    settings.sync();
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
