#include "core/questions/question_qml_url.h"

namespace Core::Questions {

QUrl questionQmlUrl(const QString &folder)
{
    return QUrl(folder + QStringLiteral("Question.qml"), QUrl::TolerantMode);
}

} // namespace Core::Questions
