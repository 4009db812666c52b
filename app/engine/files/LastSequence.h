// The last sequence as the settings keep it ("Last Sequence Directory" and
// "Last Sequence Loaded"): the file a start loads again, and how a sequence
// file loaded or saved is recorded so that the next start finds that file.
#pragma once

#include <string>
#include <string_view>

#include "app/engine/settings/AppSettings.h"
#include "platform/cstring.h"

namespace lastseq {

// A folder as the settings keep it, whole: one that is not absolute lies
// in the start-up folder, an empty one is the start-up folder itself.
std::string WholeFolder(const AppSettings& settings, std::string_view folder);

// Whether a start loads the last sequence file: the settings name one, and
// do not say the sequence was changed after it was loaded or saved (the
// changes are then in Telvano.cfg, whose sequence the start keeps).
bool StartupLoadsFile(const AppSettings& settings);

// Last Sequence Directory, "/", Last Sequence Loaded and ".SEQ"; a
// directory that is not absolute is taken relative to the start-up folder,
// an empty one is the start-up folder. Stored names and directories with
// "\" read as well.
CString Path(const AppSettings& settings);

// The file a sequence path names as the switch -o= gives it (without
// ".SEQ"): cut into folder and name by the one rule of platform/paths.h,
// the folder taken as Last Sequence Directory is. Recorded once loaded,
// Path names the same file.
CString PathNamed(const AppSettings& settings, std::string_view given);

// Records the sequence file at path (one just loaded or saved) as the last
// sequence, not changed: its folder (empty for the start-up folder, the
// sequence folder as the settings spell it, another folder below the
// start-up folder relative to it, any other whole) and its sequence name
// as the file spells it, so that Path names that file again. A folder or a
// name too long for the settings leaves no name in them (false): no start
// loads another file in its place. The file is still the loaded sequence's
// while the program runs (AppSettings::m_strUnkeptSequenceFile).
bool Record(AppSettings& settings, std::string_view path);

// Whether a sequence file is named as the loaded sequence's: by the
// settings, or kept aside as one they cannot name.
bool Named(const AppSettings& settings);
// Its sequence name (the file's name without ".SEQ"); empty for none.
std::string ShownName(const AppSettings& settings);
// The loaded sequence comes from no file any more (the editor cleared it).
void Forget(AppSettings& settings);

}  // namespace lastseq
