/*
 * Parses the recorded body as JSON, anew on each call.
 */
#include "devserver/recorded_request.h"

#include <QJsonDocument>

namespace DevServer {

QJsonObject RecordedRequest::json() const
{
    return QJsonDocument::fromJson(body).object();
}

} // namespace DevServer
