#pragma once

#include <QObject>
#include <QString>

#include "misc/loggable.h"
#include "misc/registered_in_qml.h"

namespace Services {

// One dialog to show: fixed texts, and the closing that the scene reports.
// Not final: the QML engine derives its element type from a creatable type.
class DialogData : public QObject,
                   public Misc::Loggable<DialogData>,
                   public Misc::RegisteredInQml<DialogData, Misc::AsCreatable>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DialogData)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString subtitle READ subtitle CONSTANT)
    Q_PROPERTY(QString content READ content CONSTANT)
    // The scene shows the content as rich text when set, as plain text otherwise.
    Q_PROPERTY(bool contentIsHtml READ contentIsHtml CONSTANT)

public:
    explicit DialogData(QString content = {}, QString title = {}, QString subtitle = {}, bool contentIsHtml = false);
    ~DialogData() override = default;

    QString title() const;
    QString subtitle() const;
    QString content() const;
    bool contentIsHtml() const;

signals:
    void closed();

private:
    const QString m_title;
    const QString m_subtitle;
    const QString m_content;
    const bool m_contentIsHtml;
};

} // namespace Services
