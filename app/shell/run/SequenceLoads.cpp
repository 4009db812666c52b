#include "app/shell/run/SequenceLoads.h"

#include <string>

#include "app/engine/settings/AppSettings.h"
#include "app/engine/app/TelvanoApp.h"
#include "app/engine/files/SequenceFiles.h"
#include "app/engine/settings/PathField.h"
#include "app/dialogs/operator/RunControlStrings.h"
#include "app/shell/run/SequenceNames.h"
#include "platform/runhost.h"
#include "platform/strtable.h"

namespace seqloads {

namespace {

void ShowRefusal(UINT id, const CString& name) {
    CString text;
    text.Format(platform::AppString(id).c_str(), name.c_str());
    platform::MessageBox(text.str(), "Telvano", platform::MB_OK | platform::MB_ICONEXCLAMATION);
}

}  // namespace

bool CheckFileName(const CString& name) {
    if (name.IsEmpty()) {
        ShowRefusal(runctlstr::IDS_NO_SEQUENCE_NAME, name);
        return false;
    }
    if (!seqnames::IsPlainFileName(name)) {
        ShowRefusal(runctlstr::IDS_NOT_A_SEQUENCE_NAME, name);
        return false;
    }
    // A name the settings cannot keep as the last sequence's is named whole,
    // never cut to one that may be another file's.
    if (pathfield::Keeps(name.str())) return true;
    pathfield::RefuseSequenceName(name.str());
    return false;
}

bool CheckIniKey(const CString& key) {
    if (key.IsEmpty()) {
        ShowRefusal(runctlstr::IDS_NO_SEQUENCE_NAME, key);
        return false;
    }
    if (seqnames::IsPlainIniKey(key)) return true;
    ShowRefusal(runctlstr::IDS_NOT_A_SEQUENCE_KEY, key);
    return false;
}

bool MayReplaceSequence(const AppSettings& settings) {
    if (settings.m_bLastSequenceDirty != 1) return true;
    // A Return keeps the changes.
    return platform::MessageBox(platform::AppString(runctlstr::IDS_PROCEED_UNSAVED).str(), "Telvano",
                                platform::MB_YESNO | platform::MB_ICONQUESTION | platform::MB_DEFBUTTON2) == IDYES;
}

Load LoadSequenceFile(CTelvanoApp& app, const CString& fileName) {
    const AppSettings& settings = *app.m_pSettings;
    // The name is checked as every other way checks it, without the ending:
    // a name the settings keep is not refused for the ".SEQ" behind it.
    const CString name = seqfiles::SequenceNameOfFile(fileName.str()).c_str();
    if (!CheckFileName(name) || !MayReplaceSequence(settings)) return Load::Refused;
    // A mis-scanned code may name a file that is not there: the load says
    // which, and keeps the sequence loaded before.
    const CString path = seqnames::SequenceFolder(settings) + "\\" + fileName;
    return app.LoadSequence(path.c_str(), 0) ? Load::Done : Load::Refused;
}

Load LoadShortcutSequence(CTelvanoApp& app, const CString& entry) {
    const AppSettings& settings = *app.m_pSettings;
    if (!MayReplaceSequence(settings)) return Load::Refused;
    if (settings.m_nSequenceListMode == 1 && !CheckIniKey(entry)) return Load::Refused;
    const CString name = seqnames::ShortcutSequenceName(settings, entry);
    if (!CheckFileName(name)) return Load::Refused;
    return app.LoadSequence(seqnames::SequencePath(settings, name).c_str(), 1) ? Load::Done : Load::Refused;
}

}  // namespace seqloads
