// A stand-in for the LE device's external program, for the tests: what it
// does is chosen by its first argument.
//   print <text>...      writes the words, blank-separated, and a line end
//   stderr <text>        writes the text to standard error
//   args                 writes every further argument on its own line
//   cwd                  writes its working directory
//   fds                  writes the number of its open descriptors
//   flood <bytes> <ms>   writes that many bytes, then sleeps
//   sleep <ms>           sleeps
//   exit <code>          ends with that code
//   record <text>...     writes the words, blank-separated, to record.txt in its working directory
#include <dirent.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const std::string mode = argv[1];
    if (mode == "print") {
        for (int i = 2; i < argc; ++i) std::printf("%s%s", i > 2 ? " " : "", argv[i]);
        std::printf("\n");
    } else if (mode == "stderr" && argc > 2) {
        std::fprintf(stderr, "%s\n", argv[2]);
    } else if (mode == "args") {
        for (int i = 2; i < argc; ++i) std::printf("%s\n", argv[i]);
    } else if (mode == "cwd") {
        char buffer[4096];
        if (getcwd(buffer, sizeof buffer)) std::printf("%s\n", buffer);
    } else if (mode == "fds") {
        int count = 0;
        if (DIR* dir = opendir("/proc/self/fd")) {
            while (dirent* entry = readdir(dir))
                if (entry->d_name[0] != '.') ++count;
            closedir(dir);
        }
        std::printf("%d\n", count - 1);  // without the listing's own descriptor
    } else if (mode == "flood" && argc > 3) {
        std::string chunk(1024, 'x');
        for (long left = std::atol(argv[2]); left > 0; left -= 1024)
            std::fwrite(chunk.data(), 1, left < 1024 ? left : 1024, stdout);
        std::fflush(stdout);
        std::this_thread::sleep_for(std::chrono::milliseconds(std::atol(argv[3])));
    } else if (mode == "sleep" && argc > 2) {
        std::this_thread::sleep_for(std::chrono::milliseconds(std::atol(argv[2])));
    } else if (mode == "record") {
        if (FILE* file = std::fopen("record.txt", "w")) {
            for (int i = 2; i < argc; ++i) std::fprintf(file, "%s%s", i > 2 ? " " : "", argv[i]);
            std::fclose(file);
        }
    } else if (mode == "exit" && argc > 2) {
        return std::atoi(argv[2]);
    } else {
        return 2;
    }
    return 0;
}
