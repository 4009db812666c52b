// The settings of the application object: Telvano.ini, the report history in
// TestHistory.ini, the password gate and the serial-port device names.
#include <algorithm>
#include <cstring>
#include <set>
#include <strings.h>
#include <vector>

#include "app/engine/settings/PasswordHash.h"
#include "app/engine/settings/PathField.h"
#include "app/engine/settings/PasswordPrompt.h"
#include "app/engine/settings/SettingsLanguage.h"
#include "app/engine/settings/SettingsKeys.h"
#include "app/engine/settings/SettingsStrings.h"
#include "app/engine/app/TelvanoApp.h"
#include "kitbase/SubModuleLink.h"
#include "platform/messagebox.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "platform/strtable.h"

namespace {

constexpr const char* kSettingsFile = "Telvano.ini";
constexpr const char* kHistoryFile = "TestHistory.ini";
constexpr const char* kAutoSavePathKey = "Auto Save Path";
constexpr const char* kHistorySection = "Test Report History";
constexpr const char* kFilterCountKey = "Valid Element Count";
constexpr const char* kFilterElementPrefix = "Element at Index ";

std::string FilterKey(int index) { return kFilterElementPrefix + std::to_string(index); }

// The filter's section and count, asked for on every load and save.
const platform::ProfileName& FilterSection() {
    static const platform::ProfileName section(kFilterSection);
    return section;
}

const platform::ProfileName& FilterCountKey() {
    static const platform::ProfileName key(kFilterCountKey);
    return key;
}

// The keys of the report history's entries ("Entry No.3 Filename", "No.3
// Passed") and their section, made once: every load and save of the history
// asks for all of them.
struct HistoryKeys {
    platform::ProfileName filename, passed, executed, fileNotFound;
};

const platform::ProfileName& HistorySection() {
    static const platform::ProfileName section(kHistorySection);
    return section;
}

const HistoryKeys& HistoryKeysOf(int entry) {
    static const std::vector<HistoryKeys> keys = [] {
        std::vector<HistoryKeys> made;
        for (int i = 0; i < kReportHistorySize; ++i) {
            const std::string number = std::to_string(i);
            auto name = [&](const std::string& text) { return platform::ProfileName(text); };
            made.push_back({name("Entry No." + number + " Filename"), name("No." + number + " Passed"),
                            name("No." + number + " Executed"), name("No." + number + " File Not Found")});
        }
        return made;
    }();
    return keys[static_cast<size_t>(entry)];
}

// The indexes below count whose "Element at Index %i" key the section holds,
// in ascending order. Only keys that are there can give an entry, so a count
// written by hand as some billions costs nothing.
std::set<int32_t> FilterIndexes(const platform::ProfileFile& file, int32_t count) {
    std::set<int32_t> indexes;
    const size_t prefix = strlen(kFilterElementPrefix);
    for (const std::string& key : file.KeyNames(FilterSection())) {
        if (key.size() <= prefix || strncasecmp(key.c_str(), kFilterElementPrefix, prefix) != 0) continue;
        int32_t index = platform::ParseInt(key.c_str() + prefix);
        if (index >= 0 && index < count && FilterKey(index) == kFilterElementPrefix + key.substr(prefix))
            indexes.insert(index);
    }
    return indexes;
}

}  // namespace

CString CTelvanoApp::AppFilePath(const char* name) const {
    return platform::JoinPath(m_pSettings->m_szAppDirectory, name).c_str();
}

void CTelvanoApp::LoadSettings() {
    LoadSettingsFile();
    LoadReportHistory();
}

void CTelvanoApp::SaveSettings() {
    SaveSettingsFile();
    SaveReportHistory();
}

void CTelvanoApp::LoadSettingsFile() {
    AppSettings& s = *m_pSettings;
    m_RefusedSettingsPaths.clear();
    std::string replaced;  // "[section] key" of each value that gave way to its default
    std::string tooLong;   // "[section] key: path" of each path too long for its field
    std::string path;
    // Read as the private-profile functions read it (a missing or unreadable
    // file gives every default), so that the save that follows a load can
    // start from this reading where the file is kept in memory.
    platform::ReadProfileFile(AppFilePath(kSettingsFile).c_str(), [&](const platform::ProfileFile& file) {
        SettingsTarget target{s, *m_pLink};
        // One buffer for every key, each read with its own size, made once
        // for the thread's loads.
        static const DWORD longest = [] {
            DWORD size = 0;
            for (const SettingKey& key : SettingsKeys()) size = std::max(size, key.readSize);
            return size;
        }();
        thread_local std::string value(longest, '\0');
        const std::vector<SettingKey>& keys = SettingsKeys();
        for (size_t index = 0; index < keys.size(); ++index) {
            const SettingKey& key = keys[index];
            file.GetString(key.section, key.key, key.def.c_str(), value.data(), key.readSize);
            // Only a value the file holds can be unusable; a default never is.
            // (The file is asked last: most values are usable.)
            if (key.usable && !key.usable(value.c_str()) && file.Has(key.section, key.key)) {
                const std::string named = "\n[" + key.section.Text() + "] " + key.key.Text();
                if (key.path) {  // named whole, as the file holds it
                    std::string text = file.GetString(key.section, key.key, std::string_view());
                    tooLong += named + ": " + text;
                    m_RefusedSettingsPaths.push_back({index, std::move(text)});
                } else {
                    replaced += named;
                }
                key.load(target, key.def.c_str());
            } else {
                key.load(target, value.c_str());
            }
        }
        m_TestItemFilter.RemoveAll();
        int32_t count = platform::ParseInt(file.GetString(FilterSection(), FilterCountKey(), "0").c_str());
        for (int32_t index : FilterIndexes(file, count)) {
            char name[255];
            file.GetString(kFilterSection, FilterKey(index).c_str(), "", name, sizeof name);
            if (name[0] == '\0') continue;
            // A carriage return inside a hand-edited line is saved as a blank;
            // taken as such here, two names that a save would make one are one.
            for (char* c = name; *c; ++c)
                if (*c == '\r') *c = ' ';
            bool known = false;
            for (const CString& entry : m_TestItemFilter) known = known || entry == name;
            if (!known) m_TestItemFilter.Add(name);
        }
        if (!replaced.empty() || !tooLong.empty()) path = file.Path();
    });
    // One message for each kind: the paths are named whole, so that the
    // engineer finds the folder or file that was meant. They come before the
    // start sets the language, and speak the one the settings name.
    const platform::Language language = SettingsLanguage(s.m_nLanguage).value_or(platform::UiLanguage());
    for (const auto& [id, keys] : {std::pair{settingsstr::IDS_SETTINGS_REPLACED, &replaced},
                                   std::pair{settingsstr::IDS_SETTINGS_PATHS_TOO_LONG, &tooLong}}) {
        if (keys->empty()) continue;
        CString text;
        text.Format(platform::LoadString(platform::AppInstance(), id, language).c_str(), path.c_str());
        platform::MessageBox(text.str() + *keys);
    }
    s.m_bPasswordProtection = std::strcmp(s.m_szPassword, kNoPasswordForm) != 0 ? 1 : 0;

    // Fixed values of the Mestor's ports.
    std::strcpy(s.m_Remote.m_szName, "Mestor");
    s.m_Remote.m_bEnable = 1;
    GpibDeviceConfig& mestor = s.m_GpibDevice[0];
    std::strcpy(mestor.m_szName, "Mestor");
    mestor.m_bEnable = 1;
    mestor.m_nSecondaryAddress = 0x60;
    mestor.m_nEotMode = 1;
    mestor.m_nEosChar = 0;
    mestor.m_nTimeout = s.m_Remote.m_nTimeout;
}

void CTelvanoApp::SaveSettingsFile() {
    platform::ProfileFile file(AppFilePath(kSettingsFile).str());
    if (platform::LoadProfileForWriting(file)) {
        // A file that lacks most keys (a new one) receives them all: room
        // for a file of every key, at some 24 bytes a line, is made once.
        const size_t lines = SettingsKeys().size() + 1 + static_cast<size_t>(m_TestItemFilter.GetSize());
        file.Reserve(lines, 24 * lines);
        SettingsTarget target{*m_pSettings, *m_pLink};
        SaveScratch scratch;
        const std::vector<SettingKey>& keys = SettingsKeys();
        for (size_t index = 0; index < keys.size(); ++index) {
            const SettingKey& key = keys[index];
            if (!key.save) continue;
            // A path the settings could not keep is not written over with the
            // default that stood in for it: the text stays to be mended.
            const bool refused = std::any_of(m_RefusedSettingsPaths.begin(), m_RefusedSettingsPaths.end(),
                                             [&](const RefusedSettingsPath& r) { return r.key == index; });
            if (refused && StandsInForRefusedPath(key)) continue;
            file.Set(key.section, key.key, key.save(target, scratch));
        }
        file.Set(FilterSection(), FilterCountKey(), std::to_string(m_TestItemFilter.GetSize()));
        for (int i = 0; i < m_TestItemFilter.GetSize(); ++i)
            file.Set(kFilterSection, FilterKey(i), m_TestItemFilter[i].str());
        file.Save();
    }
}

void CTelvanoApp::LoadReportHistory() {
    // As the settings: a save that follows can start from this reading.
    platform::ReadProfileFile(AppFilePath(kHistoryFile).c_str(), [&](const platform::ProfileFile& file) {
        for (int i = 0; i < kReportHistorySize; ++i) {
            ReportHistoryEntry& entry = m_pSettings->m_ReportHistory[i];
            const HistoryKeys& keys = HistoryKeysOf(i);
            // Read with room for a character more than the entry keeps: a
            // longer path, cut, would name another file. Such an entry
            // keeps its verdict without a file.
            char path[sizeof entry.m_szReportPath + 1];
            file.GetString(HistorySection(), keys.filename, "", path, sizeof path);
            if (!pathfield::Take(entry.m_szReportPath, path)) entry.m_szReportPath[0] = '\0';
            auto flag = [&](const platform::ProfileName& key) -> BYTE {
                return platform::ParseInt(file.GetString(HistorySection(), key, "0").c_str()) != 0 ? 1 : 0;
            };
            entry.m_bPassed = flag(keys.passed);
            entry.m_bExecuted = flag(keys.executed);
            entry.m_bFileNotFound = flag(keys.fileNotFound);
        }
    });
}

void CTelvanoApp::SaveReportHistory() {
    platform::ProfileFile file(AppFilePath(kHistoryFile).str());
    if (!platform::LoadProfileForWriting(file)) return;
    const platform::ProfileName& section = HistorySection();
    for (int i = 0; i < kReportHistorySize; ++i) {
        const ReportHistoryEntry& entry = m_pSettings->m_ReportHistory[i];
        const HistoryKeys& keys = HistoryKeysOf(i);
        file.Set(section, keys.filename,
                 std::string_view(entry.m_szReportPath, strnlen(entry.m_szReportPath, sizeof entry.m_szReportPath)));
        file.Set(section, keys.passed, std::to_string(entry.m_bPassed));
        file.Set(section, keys.executed, std::to_string(entry.m_bExecuted));
        file.Set(section, keys.fileNotFound, std::to_string(entry.m_bFileNotFound));
    }
    file.Save();
}

bool CTelvanoApp::StandsInForRefusedPath(const SettingKey& key) const {
    SettingsTarget target{*m_pSettings, *m_pLink};
    SaveScratch scratch;
    return key.save(target, scratch) == key.def;
}

bool CTelvanoApp::TellAutoSavePathRefused() const {
    const std::vector<SettingKey>& keys = SettingsKeys();
    for (const RefusedSettingsPath& refused : m_RefusedSettingsPaths) {
        const SettingKey& key = keys[refused.key];
        if (key.key.Text() != kAutoSavePathKey || !StandsInForRefusedPath(key)) continue;
        CString text;
        text.Format(platform::AppString(settingsstr::IDS_AUTOSAVE_PATH_REFUSED_NO_RUN).c_str(),
                    AppFilePath(kSettingsFile).c_str(), refused.text.c_str());
        platform::MessageBox(text.str(), "Telvano", platform::MB_OK | platform::MB_ICONEXCLAMATION);
        return true;
    }
    return false;
}

bool CTelvanoApp::EncodePassword(char* output, const char* password, bool protect) {
    if (!protect) {
        std::strcpy(output, kNoPasswordForm);
        return true;
    }
    return HashPassword(PasswordCompareText(password), output, kPasswordFieldSize);
}

bool CTelvanoApp::CheckPassword() {
    AppSettings& s = *m_pSettings;
    if (!s.m_bPasswordProtection || m_bPasswordUnlocked) return true;
    CString entry;
    int keepProtected = (s.m_dwOptions & OPT_KEEP_PASSWORD) ? 1 : 0;
    if (!m_pPasswordPrompt || !m_pPasswordPrompt->Run(entry, keepProtected)) return false;
    if (keepProtected) s.m_dwOptions |= OPT_KEEP_PASSWORD;
    else s.m_dwOptions &= ~OPT_KEEP_PASSWORD;
    if (VerifyPassword(s.m_szPassword, PasswordCompareText(entry))) {
        m_bPasswordUnlocked = keepProtected ? 0 : 1;
        return true;
    }
    platform::MessageBox(platform::LoadString(platform::AppInstance(), settingsstr::IDS_PASSWORD_INVALID).str());
    return false;
}

bool CTelvanoApp::SetSerialDevicePaths(const std::map<int, CString>& devices) {
    bool written = true;
    for (const auto& [number, device] : devices)
        if (number >= 1)
            written = platform::WritePrivateProfileString(kSerialDeviceSection, ("COM" + std::to_string(number)).c_str(),
                                                          device.c_str(), AppFilePath(kSettingsFile)) &&
                      written;
    return written;
}

CString CTelvanoApp::GetSerialDevicePath(int comNumber) const {
    if (comNumber < 1) return CString();
    // Read whole: a device path cut to a buffer would open another device.
    const std::string def = "/dev/ttyS" + std::to_string(comNumber - 1);
    std::string path;
    platform::ReadProfileFile(AppFilePath(kSettingsFile).c_str(), [&](const platform::ProfileFile& file) {
        path = file.GetString(kSerialDeviceSection, "COM" + std::to_string(comNumber), def);
    });
    return CString(path.c_str());
}
