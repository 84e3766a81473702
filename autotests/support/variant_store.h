#pragma once

#include <QObject>
#include <QString>
#include <QStringView>

namespace Models {
class TestVariant;
}

namespace TestSupport {

// Variants read from JSON, owned by the store.
class VariantStore final
{
public:
    Models::TestVariant *add(
        const QString &testId, qint64 questionsMaximum, qint64 allottedTimeMs, QStringView name = u"Default variant");

private:
    QObject m_owner;
};

} // namespace TestSupport
