/*
 * Checks the reply as a whole before one member, so that the outermost defect is reported.
 */
#include "services/reply_defect.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "models/json_functions.h"

using namespace Qt::StringLiterals;

namespace Services {

QString memberDefect(const QJsonDocument &reply, QLatin1StringView key, QString (*defect)(const QJsonValue &))
{
    if (QString found = Models::replyDefect(reply); !found.isEmpty())
        return found;
    // A missing key reaches defect as an undefined value, which it has to judge.
    const QString found = defect(reply.object().value(key));
    return found.isEmpty() ? found : key + ": "_L1 + found;
}

} // namespace Services
