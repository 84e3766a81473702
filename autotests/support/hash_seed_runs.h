#pragma once

#include <QString>
#include <QStringList>

namespace TestSupport {

// Proves that a kind's questions do not depend on hash order: the test executable runs itself twice, under
// the fixed hash seed 0 and under a random one, and each child run writes the fingerprint of its questions.
namespace HashSeedRuns {

// Where a child run writes its fingerprint; empty outside a child run.
QString childOutput();
// Runs childFunction of this executable under both seeds and appends the two fingerprints written, the fixed
// seed's first. Fails the current test when a child does not run through or writes no fingerprint.
void runChildren(const QString &childFunction, QStringList &fingerprints);
// In a child run: writes the seed in use and the fingerprint to output.
void writeFingerprint(const QString &output, const QString &fingerprint);

} // namespace HashSeedRuns

} // namespace TestSupport
