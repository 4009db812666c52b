#include "app/engine/files/SequenceFileText.h"

#include <string>

#include "app/engine/files/LastSequence.h"
#include "app/engine/files/SequenceFiles.h"
#include "platform/paths.h"

CString SequenceFileText(const AppSettings& s) {
    const CString name(s.m_szLastSequenceLoaded);
    // A file the settings cannot name is named whole, as it was loaded.
    if (name.IsEmpty()) return s.m_strUnkeptSequenceFile.c_str();
    const CString lastDir(s.m_szLastSequenceDirectory);
    const CString seqDir(s.m_szSequenceDirectory);
    const bool inSequenceFolder =
        lastDir.CompareNoCase(seqDir) == 0 || lastDir.CompareNoCase(CString(s.m_szAppDirectory) + "\\" + seqDir) == 0 ||
        platform::WithSlashes(lastseq::WholeFolder(s, lastDir.str())) ==
            platform::WithSlashes(lastseq::WholeFolder(s, seqDir.str()));
    const std::string file = seqfiles::SequenceFileName(name.str());
    if (seqDir.IsEmpty() || inSequenceFolder) return file.c_str();
    // The folder whole, as a save names the file by this text.
    return (lastseq::WholeFolder(s, lastDir.str()) + "\\" + file).c_str();
}
