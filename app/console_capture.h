#pragma once

#include <mutex>

// What libraries write straight to descriptors 1 and 2 goes through two pipes instead and comes back as
// messages of the category "Std": standard output at info level, standard error at warning level.
// A background reader keeps the pipes empty, so that a writer never blocks on a full pipe, and has
// complete lines re-logged soon after they arrive. When a descriptor call keeps failing, the capture is
// given up for the rest of the run and descriptors 1 and 2 point at the console again.
namespace Misc::ConsoleCapture {

// Turn the capture on and off; both can be called from any thread and repeated.
void start();
void stop();

// Guards the capture state; hold it while changing the buffering of stdout and stderr so that no
// capture toggles the descriptors under the C library's feet. Never hold it while logging.
std::mutex &mutex();

// Give descriptors 1 and 2 back to the console while the message handler writes there, and take
// them again. Pauses nest: the capture resumes when the last one ends and start() is in force, so that
// a message handled on one thread never lets its console output into the pipes through another.
void pause();
void resume();

// Called by the message handler after each message: takes everything captured so far, unterminated
// last lines included, and has it re-logged after the message, on the GUI thread when an application
// object exists, else on the reader's thread (Qt hands a message logged inside the handler straight to
// stderr). Whoever takes the text re-logs it, so that no line is logged twice. Does nothing for the
// messages of the re-logging itself: they leave an unterminated line waiting for its end. Empty lines
// and lines that the handler has formatted already ("[Std.") are not logged.
void relogCaptured();

} // namespace Misc::ConsoleCapture
