// Running an external program without a shell: the words of its command line
// are split here and handed to the program as they are, so nothing in them is
// ever interpreted by a command interpreter. Standard output and standard
// error can be captured (drained while waiting, so a program that writes a
// lot never blocks on a full pipe); the wait is bounded, and a program that
// outlives it is either killed or left running and reaped when it ends. The
// child gets no descriptor of ours besides its three standard ones.
#pragma once

#include <string>
#include <vector>

#include "platform/wintypes.h"

namespace platform {

// Splits a command line into words. Blanks (space, tab) separate words; a
// pair of double quotes groups blanks into a word and is dropped; an empty
// pair gives an empty word. Nothing else is special.
std::vector<std::string> SplitCommandLine(const std::string& line);

struct ProcessSpec {
    // argv[0] names the program: a path with a '/' is taken as it is (a
    // relative one from the working directory), a bare name is looked up in
    // PATH.
    std::vector<std::string> argv;
    std::string workingDirectory;  // empty: the caller's
    bool captureOutput = false;    // standard output and error into one pipe
    size_t outputLimit = 4096;     // bytes of output kept; the rest is read and dropped
    DWORD waitMs = 0;              // how long to wait for the program to end
    bool killOnTimeout = false;    // kill a program still running after the wait
};

struct ProcessOutcome {
    bool started = false;
    int startError = 0;         // errno of a failed start
    bool exited = false;        // ended within the wait (or was killed)
    bool killed = false;        // killed at the end of the wait
    int exitStatus = -1;        // exit code of a program that ended by itself
    bool pipeError = false;     // the output pipe could not be made (nothing captured)
    bool readError = false;     // reading the output failed (not its end)
    std::string output;         // at most outputLimit bytes
};

ProcessOutcome RunProcess(const ProcessSpec& launch);

}  // namespace platform
