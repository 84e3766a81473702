#pragma once

#include <QString>
#include <QStringList>
#include <QtMessageHandler>

namespace TestSupport {

// The messages logged while it lives, each still handled as before (Qt Test's expected and unexpected
// warnings included). One at a time.
class MessageCapture
{
public:
    MessageCapture();
    ~MessageCapture();
    MessageCapture(const MessageCapture &) = delete;
    MessageCapture &operator=(const MessageCapture &) = delete;

    QStringList messages() const;
    // Whether a message begins with the prefix: a reply that leaves no other trace has been read.
    bool hasMessageStartingWith(const QString &prefix) const;
};

} // namespace TestSupport
