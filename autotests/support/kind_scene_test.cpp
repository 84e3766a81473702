/*
 * Checks the shared environment once before the test functions, and sets up the warning check
 * again before each of them.
 */
#include "support/kind_scene_test.h"

#include <QTest>

#include "support/unexpected_warnings.h"

namespace TestSupport {

KindSceneTest::KindSceneTest(const QUuid &kind)
    : m_kindUuid(kind)
{ }

void KindSceneTest::initTestCase()
{
    QVERIFY(m_environment.packsRegistered());
    m_kind = m_environment.find(m_kindUuid);
    QVERIFY(m_kind);
}

void KindSceneTest::init()
{
    failOnUnexpectedWarnings();
}

} // namespace TestSupport
