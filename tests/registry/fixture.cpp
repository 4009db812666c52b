#include "tests/registry/fixture.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "kitbase/PluginExports.h"
#include "platform/module.h"
#include "platform/strtable.h"

namespace fs = std::filesystem;

std::string FixturePath(const std::string& name) { return std::string(FIXTURE_DIR) + "/" + name; }

std::string BinPath(const std::string& name) {
    const char* bin = std::getenv("TELVANO_BIN_DIR");
    return std::string(bin ? bin : "") + "/" + name;
}

std::string ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

namespace {
// Every object that the registry checked, so each test frees what its scans
// created, accepted or not.
std::vector<TestItems*> g_checkedItems;
}  // namespace

// The compatibility text comes from the one Kitbase of the process, so every
// plug-in passes the check. A plug-in built for another release is simulated
// here: for objects of OffByOne.so this program answers with a text that
// differs in one character; every other object gets Kitbase's answer.
void TestItems::GetVerificationString(char* buffer, int length) {
    g_checkedItems.push_back(this);
    platform::Module* module = platform::Module::Containing(*reinterpret_cast<void**>(this));
    if (module && module->Path().ends_with("/OffByOne.so")) {
        strncpy(buffer, "HVT Varex DLL Version 3.0.1", static_cast<size_t>(length));
        return;
    }
    using Fn = void (*)(TestItems*, char*, int);
    static auto kitbase = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "_ZN9TestItems21GetVerificationStringEPci"));
    kitbase(this, buffer, length);
}

void CloseItem(TestItems* item) {
    platform::Module* module = platform::Module::Containing(*reinterpret_cast<void**>(item));
    auto close = module ? reinterpret_cast<CloseTestItemProc>(module->Symbol("CloseTestItem")) : nullptr;
    if (close) close(item);
}

void StartupFolderTest::SetUp() {
    std::string pattern = (fs::temp_directory_path() / "telvano-startup-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    m_folder = pattern;
    strncpy(m_app.m_pSettings->m_szAppDirectory, m_folder.c_str(), sizeof(m_app.m_pSettings->m_szAppDirectory) - 1);
    platform::SetAppInstance(TV_THIS_MODULE());
    m_scopedHost = new platform::ScopedRunHost(&m_host);
}

void StartupFolderTest::TearDown() {
    for (TestItems* item : g_checkedItems) CloseItem(item);
    g_checkedItems.clear();
    delete m_scopedHost;
    std::error_code ignored;
    fs::remove_all(m_folder, ignored);
}

void StartupFolderTest::Install(const std::string& source, const std::string& asName) {
    fs::copy_file(source, File(asName), fs::copy_options::overwrite_existing);
}
