#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

namespace TestSupport {

// Catches the http and https links that the program would open in a browser, for its lifetime.
class UrlCatcher final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UrlCatcher)

public:
    UrlCatcher();
    ~UrlCatcher() override;

    // The links caught, in the order they were opened.
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url);
};

} // namespace TestSupport
