#pragma once

#include <QObject>
#include <QTest>
#include <QUuid>

#include "support/kind_environment.h"

namespace Core::Tests {
class Test;
}

namespace TestSupport {

// What every scene test of a test kind starts from: the project's packs registered, the kind of its UUID
// made by its start-up hook, and a warning that a test function does not declare failing it. A class with
// set-up of its own calls initTestCase() or init() first.
class KindSceneTest : public QObject
{
    Q_OBJECT

protected:
    explicit KindSceneTest(const QUuid &kind);

    TestSupport::KindEnvironment m_environment;
    Core::Tests::Test *m_kind = nullptr;

protected slots:
    virtual void initTestCase();
    void init();

private:
    const QUuid m_kindUuid;
};

// The same for a test that reaches into its kind's own class.
template <typename Kind> class KindSceneTestOf : public KindSceneTest
{
protected:
    KindSceneTestOf()
        : KindSceneTest(Kind::staticUuid())
    { }

    void initTestCase() override
    {
        KindSceneTest::initTestCase();
        m_kind = dynamic_cast<Kind *>(KindSceneTest::m_kind);
        QVERIFY(m_kind);
    }

    Kind *m_kind = nullptr;
};

} // namespace TestSupport
