// A folder typed into a template dialog that the settings keep in a fixed
// field: on save, one longer than the field keeps is refused with the
// message that names it, and the dialog stays open with it (cut, it would
// name another folder).
#pragma once

#include "app/engine/settings/PathField.h"
#include "platform/dialog.h"

namespace dlgfolders {

inline void CheckFolder(platform::DataExchange& dx, int id, const CString& folder) {
    if (!dx.m_bSaveAndValidate || pathfield::Keeps(folder.str())) return;
    dx.Refuse(id, pathfield::FolderTooLongText(folder.str()).c_str());
}

}  // namespace dlgfolders
