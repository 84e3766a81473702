#pragma once

#include <QObject>
#include <QString>

namespace Models {
class TestVariant;
}

namespace TestSupport {

// Variants read from JSON, owned by the store.
class VariantStore final
{
public:
    Models::TestVariant *add(const QString &testId, qint64 questionsMaximum, qint64 allottedTimeMs,
        const QString &name = QStringLiteral("Default variant"));

private:
    QObject m_owner;
};

} // namespace TestSupport
