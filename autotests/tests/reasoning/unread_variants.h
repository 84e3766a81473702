#pragma once

#include <QTest>
#include <QVariantMap>

#include "core/tests/test.h"
#include "models/test_variant.h"
#include "support/kind_runner.h"
#include "support/question_tree.h"

// The variants that a kind reading no parameter takes as any other: whatever the server or the user
// sends (no question, no time, huge counts, parameters of other kinds), its questions stay those of the
// seed, without a warning.
namespace ReasoningChecks {

inline void addUnreadVariantRows()
{
    using namespace Qt::StringLiterals;
    QTest::addColumn<QVariantMap>("parameters");
    QTest::addColumn<int>("questions");
    QTest::addColumn<qint64>("allottedTime");
    QTest::newRow("no question") << QVariantMap {} << 0 << qint64(60000);
    QTest::newRow("no time") << QVariantMap {} << 5 << qint64(0);
    QTest::newRow("negative time") << QVariantMap {} << 5 << qint64(-1);
    QTest::newRow("huge count") << QVariantMap {} << 2147483647 << qint64(9223372036854775807LL);
    QTest::newRow("parameters it does not read") << QVariantMap { { u"level"_s, -5 }, { u"range"_s, u"9;1"_s },
        { u"count"_s, u"huge"_s } } << 5 << qint64(60000);
}

// The first two questions of a seed under the row's variant and under a plain one are the same.
inline void compareUnderTheUnreadVariant(Core::Tests::Test &kind)
{
    QFETCH(QVariantMap, parameters);
    QFETCH(int, questions);
    QFETCH(qint64, allottedTime);
    TestSupport::KindRunner plain(kind, 17, QVariantMap {}, 5);
    TestSupport::KindRunner hostile(kind, 17, parameters, quint32(questions));
    hostile.variant()->setAllottedTimeMs(allottedTime);
    const auto made = hostile.next(2);
    QCOMPARE(made.size(), std::size_t(2));
    QCOMPARE(TestSupport::QuestionTree::fingerprint(made), TestSupport::QuestionTree::fingerprint(plain.next(2)));
}

} // namespace ReasoningChecks
