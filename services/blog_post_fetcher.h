#pragma once

#include <QObject>

class QJsonDocument;

namespace Services {

class NetworkManager;

// Shows the service's latest news post once: after every login it asks for the last post and opens it
// in a dialog when it was updated since the one shown last (setting "b"). Failures pass silently: the
// news is never worth an error. Published to the scenes without members of its own.
class BlogPostFetcher final : public QObject
{
    Q_DISABLE_COPY_MOVE(BlogPostFetcher)

public:
    explicit BlogPostFetcher(NetworkManager *networkManager);
    ~BlogPostFetcher() override;

    void fetch();

private:
    static void onFetched(const QJsonDocument &reply);

    NetworkManager *m_networkManager;
};

} // namespace Services
