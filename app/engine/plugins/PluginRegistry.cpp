#include "app/engine/plugins/PluginRegistry.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <exception>
#include <string>

#include "app/engine/plugins/PluginFileFault.h"
#include "app/engine/plugins/PluginStrings.h"
#include "app/engine/plugins/ProgramModules.h"
#include "kitbase/PluginExports.h"
#include "platform/findfile.h"
#include "platform/module.h"
#include "platform/moduleversion.h"
#include "platform/paths.h"
#include "platform/strtable.h"

namespace {

constexpr int kTextBuffer = 80;

CString VersionText(const platform::Module* module, const WIN32_FIND_DATA* found) {
    platform::ModuleVersion v{};
    if (!platform::GetModuleVersion(module, &v)) return "-.-.-.-";
    CString text;
    if (v.build >= 1000) {
        text.Format("%i.%i.%i", v.major, v.minor, v.release);
        return text;
    }
    text.Format("%i.%i.%i Build %03i - ", v.major, v.minor, v.release, v.build);
    if (found) {
        time_t written = found->ftLastWriteTime;
        struct tm local {};
        char stamp[128];
        if (localtime_r(&written, &local) && strftime(stamp, sizeof(stamp), "%c", &local) > 0) text += stamp;
    }
    return text;
}

// The loader's reason why a library did not open, without the file's path
// in front, which the message gives already ("undefined symbol: ..."). A
// reason about another file (a library the plug-in needs) keeps its name.
std::string LoaderReason(const std::string& path, const std::string& error) {
    const std::string prefix = path + ": ";
    return error.compare(0, prefix.size(), prefix) == 0 ? error.substr(prefix.size()) : error;
}

}  // namespace

void PluginRegistry::Scan(const std::string& folder) {
    m_TestItems.RemoveAll();
    m_TestItemNames.RemoveAll();
    m_TestItemVersions.RemoveAll();
    m_SkippedPlugins.clear();
    // Plug-ins are opened by absolute path, so no library search can put a
    // library from elsewhere in their place.
    const auto pathOf = [&](const std::string& name) {
        return platform::ResolvePath(platform::JoinPath(folder, name));
    };
    for (const WIN32_FIND_DATA& found : platform::FindFiles(folder, "*.so"))
        Load(pathOf(found.cFileName.str()), &found);
    // A link whose file is not there gives no plug-in either, nor does a
    // folder named like a plug-in file: each is named as a plug-in file left
    // out, unless it bears the name of one of the program's own libraries.
    for (const std::string& link : platform::FindDanglingLinks(folder, "*.so")) {
        if (programmodules::IsProgramModule(link.c_str())) continue;
        const std::string path = pathOf(link);
        m_SkippedPlugins.push_back({path, pluginfile::DanglingLinkReason(path)});
    }
    for (const std::string& name : platform::FindFolders(folder, "*.so")) {
        if (programmodules::IsProgramModule(name.c_str())) continue;
        m_SkippedPlugins.push_back({pathOf(name), pluginfile::FolderReason()});
    }
    std::stable_sort(m_SkippedPlugins.begin(), m_SkippedPlugins.end(),
                     [](const SkippedPlugin& a, const SkippedPlugin& b) { return a.file < b.file; });
}

bool PluginRegistry::Load(const std::string& path, const WIN32_FIND_DATA* found) {
    // By absolute path only: a bare name would be looked for by the
    // system's library search.
    if (path.empty() || path[0] != '/') return false;
    // Libraries are never unloaded, plug-ins or not: the program may link
    // some of them itself.
    std::string openError;
    platform::Module* module = platform::Module::Open(path, &openError);
    if (!module) {
        // Whatever it is, no item of it can be offered; but for the
        // program's own libraries it is most likely a plug-in (one that
        // calls a function its Kitbase no longer has, needs a library the
        // station lacks, or was built for another kind of computer), kept
        // with the reason.
        if (!programmodules::IsProgramModule(platform::SplitPath(path).name.c_str()))
            m_SkippedPlugins.push_back({path, pluginfile::NotOpenedReason(path, LoaderReason(path, openError))});
        return false;
    }
    auto init = reinterpret_cast<InitTestItemProc>(module->Symbol("InitTestItem"));
    if (!init) return false;
    // A plug-in built against another layout of the link object or of the
    // item class would read and write their fields where they no longer
    // are; one built before plug-ins told their layout tells none. Beyond
    // that answer nothing of it runs: its object is not even made. It is
    // kept by its file, so that a sequence naming its item can say which
    // plug-in is to be rebuilt.
    if (!kitbase::BuiltAgainstThisLayout(*module)) {
        m_SkippedPlugins.push_back({path, ""});
        return false;
    }

    TestItems* item = nullptr;
    char name[kTextBuffer] = {};
    try {
        item = init();
        if (!item) return false;
        char text[kTextBuffer] = {};
        item->GetVerificationString(text, kTextBuffer);
        if (std::memcmp(text, kVerificationText, sizeof(kVerificationText)) != 0) {
            m_SkippedPlugins.push_back({path, ""});
            return false;
        }
        item->m_hInstance = module;
        item->GetName(name, kTextBuffer);
        name[kTextBuffer - 1] = '\0';
    } catch (const std::exception&) {
        return false;
    }

    m_TestItemVersions.Add(VersionText(module, found));
    m_TestItems.Add(item);
    m_TestItemNames.Add(name);
    return true;
}

CString PluginRegistry::SkippedPluginsText() const {
    CString text;
    for (const SkippedPlugin& skipped : m_SkippedPlugins) {
        CString line;
        if (skipped.openError.empty())
            line.Format(platform::AppString(pluginstr::IDS_PLUGIN_OTHER_VERSION).c_str(), skipped.file.c_str());
        else
            line.Format(platform::AppString(pluginstr::IDS_PLUGIN_NOT_OPENED).c_str(), skipped.file.c_str(),
                        skipped.openError.c_str());
        text += "\n" + line;
    }
    return text;
}

TestItems* PluginRegistry::Find(const char* name) const {
    if (!name) return nullptr;
    for (int i = 0; i < m_TestItemNames.GetSize(); ++i)
        if (m_TestItemNames[i] == name) return static_cast<TestItems*>(m_TestItems[i]);
    return nullptr;
}
