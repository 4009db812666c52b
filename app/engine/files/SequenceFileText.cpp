#include "app/engine/files/SequenceFileText.h"

#include "app/engine/files/SequenceFiles.h"

CString SequenceFileText(const AppSettings& s) {
    const CString name(s.m_szLastSequenceLoaded);
    if (name.IsEmpty()) return CString();
    const CString lastDir(s.m_szLastSequenceDirectory);
    const CString seqDir(s.m_szSequenceDirectory);
    CString file;
    if (seqDir.IsEmpty() || lastDir.CompareNoCase(seqDir) == 0 ||
        lastDir.CompareNoCase(CString(s.m_szAppDirectory) + "\\" + seqDir) == 0)
        file = name;
    else
        file = lastDir + "\\" + name;
    return seqfiles::SequenceFileName(file.str()).c_str();
}
