/*
 * Appends a fixed file name to the folder text; no slash is inserted.
 */
#include "core/questions/question_qml_url.h"

using namespace Qt::StringLiterals;

namespace Core::Questions {

QUrl questionQmlUrl(const QString &folder)
{
    return QUrl(folder + u"Question.qml"_s, QUrl::TolerantMode);
}

} // namespace Core::Questions
