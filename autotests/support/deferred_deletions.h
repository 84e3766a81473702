#pragma once

namespace TestSupport {

// Deletes now what deleteLater() queued, as the event loop would at its next pass: a test that makes
// services again over the same settings and server ends the former ones first.
void runDeferredDeletions();

} // namespace TestSupport
