// What the keys one fuzzing input learns into Sequence.ini must read back as
// once the last of them is written. The list files match keys without
// regard to case, so a key learned after another of the same letters in
// another case writes that key's line, and both read back the later name.
// Reading every key back once, after the last write, reads the file once
// instead of once per key.
#pragma once

#include <functional>
#include <vector>

#include "platform/mfc.h"

class LearnedNames {
public:
    struct Learned {
        CString key;
        CString name;  // what the key must read back as
    };

    // Notes that name was written for key.
    void Learn(const CString& key, const CString& name);

    // Every key learned, in the order learned, with what it must read back as.
    const std::vector<Learned>& All() const { return m_learned; }

    // The first learned key that lookUp reads back otherwise, or null.
    const Learned* FirstMisread(const std::function<CString(const CString&)>& lookUp) const;

private:
    std::vector<Learned> m_learned;
};
