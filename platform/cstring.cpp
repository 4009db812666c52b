/*
 * Implements the string operations on a single std::string, with int lengths and positions. Slices
 * return new strings, while the editing calls work in place and return a count, the new length or
 * the string itself. Calls that go through the C library, such as Compare and the two Span
 * methods, stop at the first zero byte; those using std::string see the whole content.
 */
#include "platform/cstring.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <stdexcept>

#include "platform/numbers.h"

CString::CString(const char* s, int len) {
    if (s && len > 0) m_s.assign(s, static_cast<size_t>(len));
}

CString::CString(char c, int count) {
    if (count > 0) m_s.assign(static_cast<size_t>(count), c);
}

char CString::GetAt(int i) const {
    if (i < 0 || i >= GetLength())
        throw std::out_of_range("CString index " + std::to_string(i) + " out of range (length " +
                                std::to_string(GetLength()) + ")");
    return m_s[static_cast<size_t>(i)];
}

void CString::SetAt(int i, char c) {
    if (i < 0 || i >= GetLength())
        throw std::out_of_range("CString index " + std::to_string(i) + " out of range (length " +
                                std::to_string(GetLength()) + ")");
    m_s[static_cast<size_t>(i)] = c;
}

int CString::Compare(const char* s) const { return std::strcmp(m_s.c_str(), s ? s : ""); }

int CString::CompareNoCase(const char* s) const { return strcasecmp(m_s.c_str(), s ? s : ""); }

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

// The start is clamped without shortening the count, so Mid(-2, 3) of "ABCDE" gives "ABC". substr
// cuts a count that runs past the end but throws for a start beyond it, hence the check before it.
CString CString::Mid(int first, int count) const {
    if (first < 0) first = 0;
    if (count < 0) count = 0;
    if (first >= GetLength()) return CString();
    return CString(m_s.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

CString CString::Left(int count) const {
    if (count <= 0) return CString();
    return CString(m_s.substr(0, static_cast<size_t>(count)));
}

CString CString::Right(int count) const {
    if (count <= 0) return CString();
    // Also keeps the subtraction below from wrapping when count exceeds the length.
    if (count >= GetLength()) return *this;
    return CString(m_s.substr(m_s.size() - static_cast<size_t>(count)));
}

CString CString::SpanIncluding(const char* set) const {
    return Left(static_cast<int>(std::strspn(m_s.c_str(), set ? set : "")));
}

CString CString::SpanExcluding(const char* set) const {
    return Left(static_cast<int>(std::strcspn(m_s.c_str(), set ? set : "")));
}

int CString::Find(char c, int start) const {
    if (start < 0 || start >= GetLength()) return -1;
    size_t p = m_s.find(c, static_cast<size_t>(start));
    return p == std::string::npos ? -1 : static_cast<int>(p);
}

int CString::Find(const char* sub, int start) const {
    // Unlike the search for a character, the start may equal the length: an empty sub is then
    // found at the end.
    if (!sub || start < 0 || start > GetLength()) return -1;
    size_t p = m_s.find(sub, static_cast<size_t>(start));
    return p == std::string::npos ? -1 : static_cast<int>(p);
}

int CString::ReverseFind(char c) const {
    size_t p = m_s.rfind(c);
    return p == std::string::npos ? -1 : static_cast<int>(p);
}

int CString::FindOneOf(const char* set) const {
    size_t p = m_s.find_first_of(set ? set : "");
    return p == std::string::npos ? -1 : static_cast<int>(p);
}

int CString::Replace(char from, char to) {
    int n = 0;
    for (char& ch : m_s)
        if (ch == from) {
            ch = to;
            ++n;
        }
    return n;
}

int CString::Replace(const char* from, const char* to) {
    // An empty from would match at every position and the loop would never end.
    if (!from || !*from) return 0;
    std::string repl = to ? to : "";
    size_t flen = std::strlen(from);
    int n = 0;
    // The search resumes behind the inserted text, so a replacement containing from is not
    // replaced again: "a" to "aa" turns "aba" into "aabaa" and counts 2.
    for (size_t p = m_s.find(from); p != std::string::npos; p = m_s.find(from, p + repl.size())) {
        m_s.replace(p, flen, repl);
        ++n;
    }
    return n;
}

int CString::Remove(char c) {
    size_t before = m_s.size();
    m_s.erase(std::remove(m_s.begin(), m_s.end(), c), m_s.end());
    return static_cast<int>(before - m_s.size());
}

int CString::Insert(int index, char c) {
    // An index out of range inserts at the nearer end instead of failing.
    index = std::clamp(index, 0, GetLength());
    m_s.insert(m_s.begin() + index, c);
    return GetLength();
}

int CString::Insert(int index, const char* s) {
    index = std::clamp(index, 0, GetLength());
    if (s) m_s.insert(static_cast<size_t>(index), s);
    return GetLength();
}

int CString::Delete(int index, int count) {
    if (index < 0) index = 0;
    // erase stops at the end of the string: Delete(2, 10) on "abcd" leaves "ab" and returns 2.
    if (count > 0 && index < GetLength()) m_s.erase(static_cast<size_t>(index), static_cast<size_t>(count));
    return GetLength();
}

CString& CString::MakeUpper() {
    // Characters above 127 may be negative as char, which toupper does not accept; the cast to
    // unsigned char prevents that.
    for (char& ch : m_s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return *this;
}

CString& CString::MakeLower() {
    for (char& ch : m_s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return *this;
}

CString& CString::MakeReverse() {
    std::reverse(m_s.begin(), m_s.end());
    return *this;
}

CString& CString::TrimLeft() {
    size_t p = 0;
    while (p < m_s.size() && std::isspace(static_cast<unsigned char>(m_s[p]))) ++p;
    m_s.erase(0, p);
    return *this;
}

CString& CString::TrimRight() {
    size_t n = m_s.size();
    while (n > 0 && std::isspace(static_cast<unsigned char>(m_s[n - 1]))) --n;
    m_s.resize(n);
    return *this;
}

CString& CString::TrimLeft(char c) {
    // A zero character makes an empty set, so nothing is trimmed.
    const char set[2] = {c, 0};
    return TrimLeft(set);
}

CString& CString::TrimRight(char c) {
    const char set[2] = {c, 0};
    return TrimRight(set);
}

CString& CString::TrimLeft(const char* set) {
    size_t p = m_s.find_first_not_of(set ? set : "");
    // npos means that every character is in the set, or that the string is empty; either way
    // nothing remains.
    m_s.erase(0, p == std::string::npos ? m_s.size() : p);
    return *this;
}

CString& CString::TrimRight(const char* set) {
    size_t p = m_s.find_last_not_of(set ? set : "");
    m_s.resize(p == std::string::npos ? 0 : p + 1);
    return *this;
}

void CString::FormatV(const char* fmt, va_list args) {
    va_list copy;
    // A va_list can be walked only once, so the first pass uses a copy and leaves args for a
    // second. Both passes write outside m_s, so an argument may point into this string's own text.
    va_copy(copy, args);
    char small[256];
    int n = platform::FormatCV(small, sizeof small, fmt, copy);
    va_end(copy);
    if (n < 0) {
        m_s.clear();
        return;
    }
    // n leaves out the terminator: 255 characters still fit in small, while 256 need the second
    // pass with 257 bytes.
    if (static_cast<size_t>(n) < sizeof small) {
        m_s.assign(small, static_cast<size_t>(n));
        return;
    }
    std::string big(static_cast<size_t>(n) + 1, '\0');
    platform::FormatCV(big.data(), big.size(), fmt, args);
    big.resize(static_cast<size_t>(n));
    m_s = std::move(big);
}

void CString::Format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    FormatV(fmt, args);
    va_end(args);
}

void CString::AppendFormat(const char* fmt, ...) {
    // Formatted apart because FormatV replaces the content of its string; a failed format then
    // appends nothing.
    CString tail;
    va_list args;
    va_start(args, fmt);
    tail.FormatV(fmt, args);
    va_end(args);
    m_s += tail.m_s;
}

char* CString::GetBuffer(int minLength) {
    // Only grows, keeping the text and filling the added room with zero bytes. Until
    // ReleaseBuffer, GetLength counts that room too.
    if (minLength > GetLength()) m_s.resize(static_cast<size_t>(minLength));
    return m_s.data();
}

void CString::ReleaseBuffer(int newLength) {
    // After GetBuffer(10) and a fill-in of "abc", strlen finds 3 and the string shrinks to that. A
    // newLength above the current length changes nothing.
    if (newLength < 0) newLength = static_cast<int>(std::strlen(m_s.c_str()));
    if (newLength < GetLength()) m_s.resize(static_cast<size_t>(newLength));
}
