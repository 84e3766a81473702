#pragma once

#include <QObject>

namespace Misc {

// What a child of a priority layout wishes (priorities and filling) and which of its parts the layout
// lets it show. A lower priority is hidden sooner; INT_MAX is never hidden.
class PriorityLayoutAttached final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PriorityLayoutAttached)
    Q_PROPERTY(int iconPriority READ iconPriority WRITE setIconPriority NOTIFY iconPriorityChanged)
    Q_PROPERTY(int labelPriority READ labelPriority WRITE setLabelPriority NOTIFY labelPriorityChanged)
    Q_PROPERTY(bool fillWidth READ fillWidth WRITE setFillWidth NOTIFY fillWidthChanged)
    Q_PROPERTY(bool fillHeight READ fillHeight WRITE setFillHeight NOTIFY fillHeightChanged)
    Q_PROPERTY(bool iconVisible READ iconVisible NOTIFY iconVisibleChanged)
    Q_PROPERTY(bool labelVisible READ labelVisible NOTIFY labelVisibleChanged)
    Q_PROPERTY(bool visible READ visible NOTIFY visibleChanged)

public:
    explicit PriorityLayoutAttached(QObject *child);
    ~PriorityLayoutAttached() override = default;

    int iconPriority() const;
    void setIconPriority(int iconPriority);
    int labelPriority() const;
    void setLabelPriority(int labelPriority);
    bool fillWidth() const;
    void setFillWidth(bool fillWidth);
    bool fillHeight() const;
    void setFillHeight(bool fillHeight);

    bool iconVisible() const;
    void setIconVisible(bool iconVisible);
    bool labelVisible() const;
    void setLabelVisible(bool labelVisible);
    // Either part is shown.
    bool visible() const;

signals:
    void labelPriorityChanged(int labelPriority);
    void iconPriorityChanged(int iconPriority);
    void fillWidthChanged(bool fillWidth);
    void fillHeightChanged(bool fillHeight);
    void iconVisibleChanged(bool iconVisible);
    void labelVisibleChanged(bool labelVisible);
    void visibleChanged();

private:
    int m_labelPriority;
    int m_iconPriority;
    bool m_fillWidth = false;
    bool m_fillHeight = false;
    bool m_iconVisible = true;
    bool m_labelVisible = true;
};

} // namespace Misc
