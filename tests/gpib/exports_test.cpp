// Each adapter module defines the sixteen adapter functions, the
// notification of a service request, and nothing else of its own, as the
// dynamic symbol table shows.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>

#include "tests/gpib/Bench.h"
#include "tests/casenames/CaseName.h"

namespace {

const std::set<std::string> kAdapterFunctions = {
    "GPIB_SendIFC", "GPIB_SetRWLS",  "GPIB_ibdev", "GPIB_ThreadIbsta", "GPIB_ThreadIberr", "GPIB_ThreadIbcntl",
    "GPIB_ibconfig", "GPIB_ibonl",   "GPIB_ibrsp", "GPIB_ibrd",        "GPIB_ibwrt",       "GPIB_ibask",
    "GPIB_FindLstn", "GPIB_ibsta",   "GPIB_ibcntl", "GPIB_ibln",        "GPIB_ibnotify"};

// Symbols the linker puts into every shared object.
const std::set<std::string> kLinkerSymbols = {"_init", "_fini", "_edata", "_end", "__bss_start"};

std::set<std::string> DefinedSymbols(const std::string& path) {
    std::set<std::string> names;
    FILE* nm = popen(("nm -D --defined-only '" + path + "' 2>&1").c_str(), "r");
    if (!nm) return names;
    char line[512];
    while (fgets(line, sizeof line, nm)) {
        std::istringstream fields(line);
        std::string address, type, name;
        if (fields >> address >> type >> name && !kLinkerSymbols.count(name)) names.insert(name);
    }
    EXPECT_EQ(pclose(nm), 0) << "nm failed on " << path;
    return names;
}

class AdapterExports : public ::testing::TestWithParam<const char*> {};

TEST_P(AdapterExports, DefineExactlyTheAdapterFunctions) {
    EXPECT_EQ(DefinedSymbols(gpibtest::BinDir() + "/" + GetParam() + ".so"), kAdapterFunctions);
}

INSTANTIATE_TEST_SUITE_P(Adapters, AdapterExports, ::testing::Values("Busadapt1", "Busadapt2"), casenames::ByValue());

}  // namespace
