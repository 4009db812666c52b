// Runs a shell command of a test (an independent reader of an exported
// file) and gives its exit status and what it printed.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <utility>

inline std::pair<int, std::string> CommandOutput(const std::string& command) {
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return {-1, "cannot run: " + command};
    std::string read;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) read += buffer;
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read};
}
