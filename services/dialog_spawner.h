#pragma once

#include <vector>

#include <QObject>
#include <QPointer>

#include "misc/loggable.h"
#include "misc/registered_in_qml.h"
#include "misc/singleton.h"
#include "services/dialog_data.h"

namespace Services {

// The process-wide queue through which services show dialogs without owning a window. The scene shows
// the current dialog and reports its closing; the dialog queued last is shown next. Every dialog handed
// over belongs to the spawner.
class DialogSpawner final : public QObject,
                            public Misc::Loggable<DialogSpawner>,
                            public Misc::Singleton<DialogSpawner>,
                            public Misc::RegisteredInQml<DialogSpawner>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DialogSpawner)
    Q_PROPERTY(Services::DialogData *currentDialogData READ currentDialogData NOTIFY needShowDialog)

public:
    DialogSpawner();
    ~DialogSpawner() override;

    // Null while no dialog is shown.
    DialogData *currentDialogData() const;

    void enqueue(DialogData *dialog);
    // Queues a dialog that shows the text alone, as plain text.
    Q_INVOKABLE void spawn(const QString &dialogText);

signals:
    void needShowDialog();

private:
    void showNext();
    void onDialogClosed();

    DialogData *m_current = nullptr;
    std::vector<DialogData *> m_pending;
};

} // namespace Services
