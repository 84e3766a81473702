#include "services/blog_post_fetcher.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QLoggingCategory>

#include "misc/settings.h"
#include "models/json_functions.h"
#include "services/app_version_decorator.h"
#include "services/dialog_data.h"
#include "services/dialog_spawner.h"
#include "services/network_manager.h"
#include "services/network_manager_json_request.h"
#include "services/reply_defect.h"

using namespace Qt::StringLiterals;

namespace Services {

namespace {

Q_LOGGING_CATEGORY(lc, "BlogPostFetcher")

const QString lastShownKey = u"b"_s;

QString postDefect(const QJsonValue &post)
{
    return Models::objectDefect(post,
        { { "updated_at"_L1, QJsonValue::String, true }, { "title"_L1, QJsonValue::String },
            { "published_at"_L1, QJsonValue::String }, { "html_content"_L1, QJsonValue::String } });
}

} // namespace

BlogPostFetcher::BlogPostFetcher(NetworkManager *networkManager)
    : m_networkManager(networkManager)
{ }

BlogPostFetcher::~BlogPostFetcher() = default;

void BlogPostFetcher::fetch()
{
    using Request = NetworkManager::Request;
    auto request = Request::makeJson(Request::Verb::Get, QUrl(u"/api/blog_posts/last"_s), QJsonDocument(),
        [](int, const QJsonDocument &reply) { onFetched(reply); });
    request->addDecorator(AppVersionDecorator::make());
    m_networkManager->send(request);
}

void BlogPostFetcher::onFetched(const QJsonDocument &reply)
{
    // Only noted: the news is never worth a warning, and a server without news answers without a post.
    if (const QString defect = memberDefect(reply, "blog_post"_L1, &postDefect); !defect.isEmpty()) {
        qCInfo(lc).noquote() << "News reply refused:" << defect;
        return;
    }
    const QJsonObject post = reply.object().value("blog_post"_L1).toObject();
    const QDateTime updated = Models::dateTimeFromJson(post.value("updated_at"_L1));
    Misc::Settings settings;
    const QDateTime last = settings.value(lastShownKey).toDateTime();
    // A post without a readable date could never be told apart from the next one: it is not shown.
    if (!updated.isValid() || (last.isValid() && updated <= last))
        return;
    settings.setValue(lastShownKey, updated.toString(Qt::ISODateWithMs));

    // The user's own date and time of day: seconds and a time zone tell a reader of news nothing.
    const QDateTime published = Models::dateTimeFromJson(post.value("published_at"_L1)).toLocalTime();
    const QLocale locale;
    QString subtitle;
    // The short format of the C locale has seconds too.
    const QString timeFormat = locale.timeFormat(QLocale::ShortFormat).remove(u":ss"_s);
    if (published.isValid())
        subtitle = locale.toString(published.date(), QLocale::LongFormat) + u", "_s
            + locale.toString(published.time(), timeFormat);
    // The scene shows the HTML as rich text without following its links or fetching what it names.
    DialogSpawner::instance()->enqueue(
        new DialogData(post.value("html_content"_L1).toString(), post.value("title"_L1).toString(), subtitle, true));
}

} // namespace Services
