#include "services/dialog_spawner.h"

namespace Services {

DialogSpawner::DialogSpawner() = default;

DialogSpawner::~DialogSpawner()
{
    for (DialogData *dialog : m_pending)
        delete dialog;
    delete m_current;
}

DialogData *DialogSpawner::currentDialogData() const
{
    return m_current;
}

void DialogSpawner::enqueue(DialogData *dialog)
{
    // As a child, a dialog whose deletion is still pending goes with the spawner at the latest.
    dialog->setParent(this);
    m_pending.push_back(dialog);
    if (!m_current)
        showNext();
}

void DialogSpawner::spawn(const QString &dialogText)
{
    enqueue(new DialogData(dialogText));
}

void DialogSpawner::showNext()
{
    DialogData *next = m_pending.back();
    m_pending.pop_back();
    // The scene may still be handling the replaced dialog.
    if (m_current)
        m_current->deleteLater();
    m_current = next;
    connect(m_current, &DialogData::closed, this, &DialogSpawner::onDialogClosed);
    emit needShowDialog();
}

void DialogSpawner::onDialogClosed()
{
    DialogData *closed = m_current;
    m_current = nullptr;
    // The dialog is still emitting closed: it goes once that is over.
    if (closed) {
        disconnect(closed, &DialogData::closed, this, &DialogSpawner::onDialogClosed);
        closed->deleteLater();
    }
    if (!m_pending.empty())
        showNext();
}

} // namespace Services
