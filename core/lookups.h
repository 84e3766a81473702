#pragma once

#include <QString>
#include <QUuid>

#include "misc/installable.h"

namespace Core {

namespace Tests {
class Test;
}

// What the engine looks up outside itself: the catalogue's test of a variant and the test kind of a
// UUID. The application installs the one backed by its catalogue and its bank; tests install an
// in-memory one. Both lookups run on the GUI thread after the bank has loaded.
class Lookups : public Misc::Installable<Lookups>
{
public:
    virtual ~Lookups();

    // The UUID of the catalogue's test with that id; null when the catalogue does not know it.
    virtual QUuid findTestUuid(const QString &testId) const = 0;
    // The kind registered under the UUID; null when there is none.
    virtual Tests::Test *findTestKind(const QUuid &uuid) const = 0;
};

} // namespace Core
