#pragma once

#include <QStringList>

namespace TestSupport {

// Fails the current test function on every warning it does not declare with QTest::ignoreMessage. Called
// first in the init() of every test class: Qt Test forgets the patterns at the end of each test function,
// and of each row of a table. `tolerated` holds patterns of whole messages that the machine gives whatever
// the test does (a sound server that is not running, say); the caller says why next to each.
void failOnUnexpectedWarnings(const QStringList &tolerated = {});

} // namespace TestSupport
