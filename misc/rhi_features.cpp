#include "misc/rhi_features.h"

#include <QQmlEngine>

#include "misc/startup_hooks.h"

using namespace Qt::StringLiterals;

namespace Misc {

namespace {

void registerRhiFeatures()
{
    const int typeId = qmlRegisterUncreatableMetaObject(
        RhiFeatures::staticMetaObject, "Misc", 1, 0, "RhiFeatures", u"RhiFeatures cannot be created in QML"_s);
    if (typeId < 0)
        qWarning() << "RhiFeatures could not be registered in QML";
}

[[maybe_unused]] const bool registrationQueued = QueuedStartupHook<&registerRhiFeatures>::queued;

} // namespace

} // namespace Misc
