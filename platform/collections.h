// Array collections of the program's data members (CStringArray, CWordArray,
// CDWordArray, CPtrArray). Element access is checked: an index out of range
// throws std::out_of_range naming the index and size.
#pragma once

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/cstring.h"
#include "platform/reusedblocks.h"

[[noreturn]] void TvThrowIndexError(const char* what, long index, long size);

template <typename T, typename ArgT = const T&, typename Store = std::vector<T>>
class CArrayOf {
public:
    int GetSize() const { return static_cast<int>(m_v.size()); }
    int GetCount() const { return GetSize(); }
    int GetUpperBound() const { return GetSize() - 1; }
    bool IsEmpty() const { return m_v.empty(); }

    void SetSize(int size) { m_v.resize(size < 0 ? 0 : static_cast<size_t>(size)); }
    // An empty array is left alone: a step empties every channel's lists,
    // most of them empty, tens of thousands of times in a sweep, and a
    // deque's clear walks its nodes even when it holds nothing.
    void RemoveAll() {
        if (!m_v.empty()) m_v.clear();
    }

    const T& GetAt(int i) const { return m_v[Check(i)]; }
    T& ElementAt(int i) { return m_v[Check(i)]; }
    void SetAt(int i, ArgT v) { m_v[Check(i)] = v; }
    T& operator[](int i) { return m_v[Check(i)]; }
    const T& operator[](int i) const { return m_v[Check(i)]; }

    // Grows the array when the index lies past its end (MFC's SetAtGrow).
    void SetAtGrow(int i, ArgT v) {
        if (i < 0) TvThrowIndexError("SetAtGrow", i, GetSize());
        if (i >= GetSize()) m_v.resize(static_cast<size_t>(i) + 1);
        m_v[static_cast<size_t>(i)] = v;
    }
    int Add(ArgT v) { m_v.push_back(v); return GetSize() - 1; }
    // A temporary is moved in rather than copied: a sweep adds tens of
    // thousands of replies, each a string of its own.
    int Add(T&& v)
        requires(!std::is_same_v<ArgT, T>)
    {
        m_v.push_back(std::move(v));
        return GetSize() - 1;
    }
    void InsertAt(int i, ArgT v, int count = 1) {
        if (i < 0 || i > GetSize()) TvThrowIndexError("InsertAt", i, GetSize());
        m_v.insert(m_v.begin() + i, static_cast<size_t>(count < 0 ? 0 : count), v);
    }
    void RemoveAt(int i, int count = 1) {
        if (count <= 0) return;
        if (i < 0 || i + count > GetSize()) TvThrowIndexError("RemoveAt", i + count - 1, GetSize());
        m_v.erase(m_v.begin() + i, m_v.begin() + i + count);
    }
    void Copy(const CArrayOf& other) { m_v = other.m_v; }
    int Append(const CArrayOf& other) {
        int first = GetSize();
        m_v.insert(m_v.end(), other.m_v.begin(), other.m_v.end());
        return first;
    }

    auto begin() { return m_v.begin(); }
    auto end() { return m_v.end(); }
    auto begin() const { return m_v.begin(); }
    auto end() const { return m_v.end(); }
    const Store& vec() const { return m_v; }

private:
    size_t Check(int i) const {
        if (i < 0 || i >= GetSize()) TvThrowIndexError("array index", i, GetSize());
        return static_cast<size_t>(i);
    }
    Store m_v;
};

// Classes rather than aliases, so other headers can declare them ahead.
// The strings are kept in blocks that are reused once let go: the reply
// lists of a run grow to tens of thousands of strings without moving the
// ones they hold, and once emptied they fill again in memory already used.
class CStringArray : public CArrayOf<CString, const CString&, std::deque<CString, platform::ReusingAllocator<CString>>> {};
class CWordArray : public CArrayOf<uint16_t, uint16_t> {};
class CDWordArray : public CArrayOf<uint32_t, uint32_t> {};
class CPtrArray : public CArrayOf<void*, void*> {};
