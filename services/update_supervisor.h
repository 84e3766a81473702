#pragma once

#include <QObject>

#include "misc/loggable.h"
#include "misc/registered_in_qml.h"
#include "misc/singleton.h"

namespace Services {

// Says whether the installed application is up to date; signing in waits for it. This platform has no
// updater: a check reports at once that the application is up to date.
class UpdateSupervisor final : public QObject,
                               public Misc::Singleton<UpdateSupervisor>,
                               public Misc::Loggable<UpdateSupervisor>,
                               public Misc::RegisteredInQml<UpdateSupervisor>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UpdateSupervisor)

public:
    ~UpdateSupervisor() override;

    // The platform's check.
    virtual void checkForUpdates();

    bool isUpToDate() const;

signals:
    void upToDate();
    void updateStarted();
    void updateProgressed(double progress);
    void updateError(const QString &errorString);

public slots:
    void setUpToDate(bool yes);

private:
    friend class Misc::Singleton<UpdateSupervisor>;
    UpdateSupervisor();

    bool m_upToDate = false;
    // Set by the updaters of other platforms while their check runs.
    bool m_checkTriggered = false;
};

} // namespace Services
