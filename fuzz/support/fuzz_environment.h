#pragma once

#include <QByteArrayView>
#include <QString>

namespace Fuzz {

// Prepares the process from LLVMFuzzerInitialize, before anything of Qt runs. Qt's messages are dropped
// unless TRIVOLA_FUZZ_VERBOSE is set: a malformed input logs at every run, which would cost more than the
// reading itself and bury libFuzzer's own lines (a fatal message still aborts, and is printed). The settings,
// cache and data folders move into a temporary folder of the process, so that a target never writes
// elsewhere, and Qt's GUI, where a target needs it, runs on the offscreen platform.
void setUpEnvironment();

// Writes the bytes into the temporary folder, under name, and returns the file's path.
QString writeScratchFile(const QString &name, QByteArrayView bytes);

// Creates the application object of the given class once, for targets whose readers need one; it lives
// until the process ends.
template <typename Application> void startApplication()
{
    static int argc = 1;
    static char name[] = "trivola-fuzz";
    static char *argv[] = { name, nullptr };
    static const Application *application = new Application(argc, argv);
    Q_UNUSED(application)
}

} // namespace Fuzz
