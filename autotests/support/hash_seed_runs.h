#pragma once

#include <functional>

#include <QString>

namespace TestSupport {

// Proves that a kind's questions do not depend on hash order: the test executable runs one of its
// functions again in two child processes, under the fixed hash seed 0 and under a random one, and each
// child writes the fingerprint of its questions. A test has two functions, the comparing one and the
// child one:
//
//     void sameQuestionsUnderTwoHashSeeds() { HashSeedRuns::compare(u"writesItsFingerprint"_s, fingerprint); }
//     void writesItsFingerprint() { HashSeedRuns::write(fingerprint); }
namespace HashSeedRuns {

using Fingerprint = std::function<QString()>;

// Runs childFunction of this executable under both seeds and compares what the children write with
// each other and with fingerprint() of this process. Fails the current test when a child does not run
// through or writes no fingerprint; skips it inside a child run.
void compare(const QString &childFunction, const Fingerprint &fingerprint);
// In a child run, writes the seed in use and fingerprint(); skips the current test otherwise.
void write(const Fingerprint &fingerprint);

} // namespace HashSeedRuns

} // namespace TestSupport
