// A short fuzzing run without libFuzzer: the seeds of a fuzzing library and a
// fixed number of mutations of them, from a fixed random seed, through the
// same entry point as the libFuzzer target. Files given on the command line
// are fed as they are (to replay a crash the libFuzzer target found; a
// folder gives every file in it, as the inputs kept from findings);
// --write-seeds DIR writes the seeds as a starting corpus; --last FILE
// keeps each input in FILE before it is fed, so an abort leaves it there.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "tests/fuzz/FuzzEntry.h"

namespace {

const char* g_last = nullptr;

void Feed(const std::string& input) {
    if (g_last) std::ofstream(g_last, std::ios::binary | std::ios::trunc) << input;
    FuzzFeed(reinterpret_cast<const uint8_t*>(input.data()), input.size());
}

// Values that size fields go wrong with.
constexpr uint32_t kInteresting[] = {0, 1, 28, 160, 161, 255, 0xFFFF, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF};

std::string Mutate(std::string input, const std::vector<std::string>& seeds, std::mt19937& rng) {
    auto pick = [&](size_t bound) { return bound ? std::uniform_int_distribution<size_t>(0, bound - 1)(rng) : 0; };
    const int rounds = 1 + static_cast<int>(pick(4));
    for (int r = 0; r < rounds; ++r) {
        if (input.size() < 2) input = seeds[pick(seeds.size())];
        const size_t at = 1 + pick(input.size() - 1);
        switch (pick(9)) {
        case 0:   // flip a bit
            input[at] = static_cast<char>(input[at] ^ (1 << pick(8)));
            break;
        case 1:   // a random byte
            input[at] = static_cast<char>(pick(256));
            break;
        case 2: {   // an interesting 32-bit value
            const uint32_t value = kInteresting[pick(std::size(kInteresting))];
            for (int b = 0; b < 4 && at + b < input.size(); ++b) input[at + b] = static_cast<char>(value >> (8 * b));
            break;
        }
        case 3:   // cut the end off
            input.resize(at);
            break;
        case 4:   // delete a range
            input.erase(at, pick(32) + 1);
            break;
        case 5:   // repeat a range
            input.insert(at, input.substr(at, pick(64) + 1));
            break;
        case 6: {   // a line of another seed at the start of a line
            const std::string& other = seeds[pick(seeds.size())];
            const size_t from = other.find('\n', pick(other.size()));
            const size_t lineStart = input.find('\n', at);
            if (from == std::string::npos || lineStart == std::string::npos) break;
            const size_t to = other.find('\n', from + 1);
            input.insert(lineStart + 1, other.substr(from + 1, to == std::string::npos ? std::string::npos : to - from));
            break;
        }
        case 8: {   // drop a whole line
            const size_t lineStart = input.find('\n', at);
            if (lineStart == std::string::npos) break;
            const size_t lineEnd = input.find('\n', lineStart + 1);
            input.erase(lineStart + 1, lineEnd == std::string::npos ? std::string::npos : lineEnd - lineStart);
            break;
        }
        case 7:   // another reader for the same bytes
            input[0] = static_cast<char>(pick(16));
            break;
        }
    }
    return input;
}

// The files of a folder in the order of their names, or the path itself.
std::vector<std::string> InputFiles(const char* path) {
    std::error_code ec;
    if (!std::filesystem::is_directory(path, ec)) return {path};
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(path, ec))
        if (entry.is_regular_file()) files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

int main(int argc, char** argv) {
    long iterations = 3000;
    std::vector<const char*> files;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--iterations") == 0 && i + 1 < argc) {
            iterations = std::strtol(argv[++i], nullptr, 10);
        } else if (std::strcmp(argv[i], "--last") == 0 && i + 1 < argc) {
            g_last = argv[++i];
        } else if (std::strcmp(argv[i], "--write-seeds") == 0 && i + 1 < argc) {
            const std::string dir = argv[++i];
            int n = 0;
            for (const std::string& seed : FuzzSeeds())
                std::ofstream(dir + "/seed" + std::to_string(n++), std::ios::binary) << seed;
            return 0;
        } else {
            files.push_back(argv[i]);
        }
    }
    if (!files.empty()) {
        size_t fed = 0;
        for (const char* path : files)
            for (const std::string& file : InputFiles(path)) {
                Feed(ReadFile(file));
                ++fed;
            }
        std::printf("fed %zu files\n", fed);
        return 0;
    }

    const std::vector<std::string> seeds = FuzzSeeds();
    for (const std::string& seed : seeds) Feed(seed);
    std::mt19937 rng(20261213);
    for (long i = 0; i < iterations; ++i) Feed(Mutate(seeds[i % seeds.size()], seeds, rng));
    std::printf("fed %zu seeds and %ld mutations\n", seeds.size(), iterations);
    return 0;
}
