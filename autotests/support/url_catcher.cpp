/*
 * Takes over the opening of both web schemes from construction to destruction: Qt calls the open
 * slot by its name, and each link joins the list.
 */
#include "support/url_catcher.h"

#include <QDesktopServices>

namespace TestSupport {

namespace {

const char *const schemes[] = { "http", "https" };

} // namespace

UrlCatcher::UrlCatcher()
{
    for (const char *scheme : schemes)
        QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "open");
}

UrlCatcher::~UrlCatcher()
{
    for (const char *scheme : schemes)
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

void UrlCatcher::open(const QUrl &url)
{
    urls.append(url);
}

} // namespace TestSupport
