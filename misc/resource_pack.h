#pragma once

#include <optional>

#include <QByteArray>
#include <QFuture>
#include <QString>

namespace Misc {

// One encrypted resource pack (8 bytes of salt, then the AES-256-CBC ciphertext of a Qt binary resource image).
// load() reads, decrypts and registers it with Qt's resource system on the global thread pool, so that its files
// appear under "qrc:/". The GUI thread reads the pack's state only once the load future has finished.
class ResourcePack final
{
public:
    explicit ResourcePack(const QString &path);
    // Waits for the load task, then unregisters the image.
    ~ResourcePack();
    Q_DISABLE_COPY_MOVE(ResourcePack)

    // Starts the load task and returns at once.
    void load();
    // Finished before the first load.
    QFuture<void> loadFuture() const;
    bool isRegistered() const;
    QString path() const;
    // Why the last load registered nothing, in words for a person; empty before the first load and after
    // a load that registered the pack.
    QString failureCause() const;

private:
    void run();
    std::optional<QByteArray> readImage();
    std::optional<QByteArray> refuse(const QString &cause);
    void unregister();

    QString m_path;
    // Registered in place: Qt reads these bytes for as long as the image is registered.
    QByteArray m_data;
    QFuture<void> m_loadFuture;
    bool m_registered = false;
    QString m_failureCause;
};

} // namespace Misc
