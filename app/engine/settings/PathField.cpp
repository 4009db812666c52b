/*
 * Builds and shows the messages that refuse an over-long folder, file or sequence name, and checks
 * at compile time that the path fields have the size those messages speak of. Each Refuse function
 * passes the result of its text function to Show, so the wording can also be had without a message
 * box.
 */
#include "app/engine/settings/PathField.h"

#include "app/engine/settings/AppSettings.h"
#include "app/engine/settings/SettingsStrings.h"
#include "platform/cstring.h"
#include "platform/messagebox.h"
#include "platform/strtable.h"

// The texts say how long a path may be: every path field has that size.
static_assert(sizeof AppSettings::m_szAutoSavePath == pathfield::kMaxChars + 1);
static_assert(sizeof AppSettings::m_szSequenceDirectory == pathfield::kMaxChars + 1);
static_assert(sizeof AppSettings::m_szLastSequenceDirectory == pathfield::kMaxChars + 1);
static_assert(sizeof AppSettings::m_szLastSequenceLoaded == pathfield::kMaxChars + 1);
static_assert(sizeof AppSettings::m_szHeaderBitmap == pathfield::kMaxChars + 1);
static_assert(sizeof ReportHistoryEntry::m_szReportPath == pathfield::kMaxChars + 1);

namespace pathfield {

namespace {

std::string Formatted(UINT id, std::string_view path) {
    CString text;
    // The view need not end in a terminator, which a C-style argument needs, hence the std::string
    // copy; both temporaries live until Format returns.
    text.Format(platform::AppString(id).c_str(), std::string(path).c_str());
    return text.str();
}

void Show(const std::string& text) {
    platform::MessageBox(text, "Telvano", platform::MB_OK | platform::MB_ICONEXCLAMATION);
}

}  // namespace

std::string FolderTooLongText(std::string_view folder) { return Formatted(settingsstr::IDS_FOLDER_TOO_LONG, folder); }

std::string FileTooLongText(std::string_view file) { return Formatted(settingsstr::IDS_FILE_TOO_LONG, file); }

std::string SequenceNameTooLongText(std::string_view name) {
    return Formatted(settingsstr::IDS_SEQUENCE_NAME_TOO_LONG, name);
}

void RefuseFolder(std::string_view folder) { Show(FolderTooLongText(folder)); }

void RefuseFile(std::string_view file) { Show(FileTooLongText(file)); }

void RefuseSequenceName(std::string_view name) { Show(SequenceNameTooLongText(name)); }

}  // namespace pathfield
