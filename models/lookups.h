#pragma once

#include <optional>

#include <QList>
#include <QObject>
#include <QString>
#include <QtGlobal>

#include "misc/installable.h"

namespace Models {

class Test;
class TestVariant;
class User;

// What the models look up in the services above them: the catalogue, the test bank, the session and
// the variant list. The application installs the one backed by its services; tests install their own.
// Without one, the catalogue is empty, no duration is derived, nobody is signed in and no variant is
// held. Every lookup runs on the GUI thread. Models read before an installation do not hear
// testVariantsFetched.
class Lookups : public QObject, public Misc::Installable<Lookups>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Lookups)

public:
    ~Lookups() override;

    // The catalogue's test of that id, or null. Never stored by the models: a refetch deletes it.
    virtual Test *findTestById(const QString &testId) const = 0;
    // The duration that the kind of the test (by the UUID of its id) derives for the variant; none when
    // no kind is registered under it or the kind does not derive one.
    virtual std::optional<qint64> derivedDuration(const Test &test, const TestVariant &variant) const = 0;
    // The signed-in user, or null.
    virtual User *signedInUser() const = 0;
    // The variants of the test-variant service, in its order.
    virtual QList<TestVariant *> testVariants() const = 0;

signals:
    // The test-variant service has a new list.
    void testVariantsFetched();

protected:
    Lookups() = default;
};

} // namespace Models
