/*
 * Records expected names, then compares them with a lookup until one differs.
 */
#include "tests/fuzz/LearnedNames.h"

void LearnedNames::Learn(const CString& key, const CString& name) {
    // Learning a=1, then A=2 leaves two entries, both expecting 2.
    for (Learned& earlier : m_learned)
        if (earlier.key.CompareNoCase(key) == 0) earlier.name = name;
    m_learned.push_back(Learned{key, name});
}

const LearnedNames::Learned* LearnedNames::FirstMisread(
    const std::function<CString(const CString&)>& lookUp) const {
    // A later Learn may invalidate the returned pointer.
    for (const Learned& learned : m_learned)
        if (lookUp(learned.key) != learned.name) return &learned;
    return nullptr;
}
