#pragma once

#include <QUrl>

namespace Core::Questions {

// The "Question.qml" of a folder URL that ends in "/": a test kind's question lives in its own folder
// of the test pack.
QUrl questionQmlUrl(const QString &folder);

} // namespace Core::Questions
