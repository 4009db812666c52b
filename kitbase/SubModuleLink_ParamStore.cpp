// The parameter store: the key and value texts through which the items'
// blocks are written to and read from the XML sequence and report files.
#include <cstring>
#include <string>

#include "kitbase/ReportText.h"
#include "kitbase/SplitParts.h"
#include "kitbase/SubModuleLink.h"
#include "kitbase/XmlTag.h"
#include "platform/numbers.h"

namespace {

// The conversion in fmt has to match the type of value as it is passed; that is why the ToText
// forms widen the small integers, the bool and the float first.
CString Fmt(const char* fmt, auto value) { return CString(platform::FormatCString(fmt, value)); }

// Value texts of one element, by type.
CString ToText(uint8_t v) { return Fmt("%u", static_cast<unsigned>(v)); }
CString ToText(uint16_t v) { return Fmt("%u", static_cast<unsigned>(v)); }
CString ToText(int32_t v) { return Fmt("%i", v); }
CString ToText(uint32_t v) { return Fmt("%u", v); }
// %f writes six digits after the point: 1.5 becomes "1.500000" and 0.1234567 becomes "0.123457".
CString ToText(float v) { return Fmt("%f", static_cast<double>(v)); }
CString ToText(double v) { return Fmt("%f", v); }
CString ToText(bool v) { return Fmt("%i", v ? 1 : 0); }

// Conversions back: the leading number, a text without one gives 0; the
// integers wrap at 32 bits, so every value written above reads back as it was.
template <typename T> T FromText(const CString& text);
// The cast keeps the low 8 bits of the parsed number, so a stored "300" reads as 44.
template <> uint8_t FromText<uint8_t>(const CString& t) { return static_cast<uint8_t>(platform::ParseInt(t)); }
template <> uint16_t FromText<uint16_t>(const CString& t) { return static_cast<uint16_t>(platform::ParseInt(t)); }
template <> int32_t FromText<int32_t>(const CString& t) { return platform::ParseInt(t); }
// The upper half of the range comes back through the sign: "4294967295" wraps to -1 in the parse,
// and the cast turns that into 4294967295 again.
template <> uint32_t FromText<uint32_t>(const CString& t) { return static_cast<uint32_t>(platform::ParseInt(t)); }
template <> float FromText<float>(const CString& t) { return static_cast<float>(platform::ParseDouble(t)); }
template <> double FromText<double>(const CString& t) { return platform::ParseDouble(t); }
// Any number but 0 counts as true; a word such as "true" has no leading number and reads as false.
template <> bool FromText<bool>(const CString& t) { return platform::ParseInt(t) != 0; }
// Texts and characters are stored escaped, in ASCII ("<" as "&lt;", "\xE4"
// as "&#228;"); one stored as it stands reads the same.
CString Escape(const char* text) { return CString(kitbase::XmlEscapedToAscii(text ? text : "")); }
CString Unescape(const CString& text) { return CString(kitbase::XmlUnescaped(text.str())); }

// Unescapes first, so that "&lt;" gives '<' and not '&'. Only the first character counts, and an
// empty text gives back the 0 that WriteParam stored as empty.
template <> char FromText<char>(const CString& t) {
    const CString c = Unescape(t);
    return c.IsEmpty() ? '\0' : c.GetAt(0);
}

// Joins the elements with ';' between them and none at the end: {1, 2, 3} becomes "1;2;3". A null
// array or a count of 0 or less gives the empty text.
template <typename T>
CString JoinArray(const T* values, LONG count) {
    CString text;
    for (LONG i = 0; values && i < count; ++i) {
        if (i > 0) text += ';';
        text += ToText(values[i]);
    }
    return text;
}

}  // namespace

// Append and GetString both pass their keys through here, so a key is found again under the tag it
// was stored with. Keys that come out as the same tag share it. A null key is taken as an empty
// one.
void SubModuleLink::ConvertToTag(CString& tag, const char* key) {
    // What the words leave of characters a name cannot hold ("/", "%", "&",
    // a leading digit, ...) is replaced as well: the files stay XML.
    tag = CString(kitbase::XmlElementName(kitbase::XmlKeyWords(key ? key : "")));
}

// Looks the key up by its tag, ignoring case. The value is left untouched when the key is not
// found, which the readers use to tell a missing entry from an empty one.
bool SubModuleLink::GetString(CString& value, const char* key) {
    CString tag;
    ConvertToTag(tag, key);
    // Key and value belong together by index; the shorter list sets the bound, so neither is read
    // past its end.
    const int n = m_saParamKeys.GetSize() < m_saParamValues.GetSize() ? m_saParamKeys.GetSize()
                                                                        : m_saParamValues.GetSize();
    for (int i = 0; i < n; ++i) {
        // The first match ends the search: of a key stored twice, the earlier value is read.
        if (m_saParamKeys[i].CompareNoCase(tag) == 0) {
            value = m_saParamValues[i];
            return true;
        }
    }
    return false;
}

void SubModuleLink::SeparateParts(CStringArray& parts, const CString& text) { kitbase::SplitParts(parts, text); }

// ---- writing ----

namespace {
// Adds to both lists in one go, which keeps their indexes in step. It does not look for an entry
// of the same key, so a second write adds another one and replaces nothing.
void Append(SubModuleLink& link, const char* key, const CString& value) {
    CString tag;
    link.ConvertToTag(tag, key);
    link.m_saParamKeys.Add(tag);
    link.m_saParamValues.Add(value);
}
}  // namespace

// A char 0 gives the empty text (the file keeps no element for it).
void SubModuleLink::WriteParam(const char* key, char value) {
    const char text[2] = {value, '\0'};
    Append(*this, key, Escape(text));
}
// The number forms go in without Escape, as their texts hold no character that XML reserves.
void SubModuleLink::WriteParam(const char* key, uint8_t value) { Append(*this, key, ToText(value)); }
void SubModuleLink::WriteParam(const char* key, uint16_t value) { Append(*this, key, ToText(value)); }
void SubModuleLink::WriteParam(const char* key, int32_t value) { Append(*this, key, ToText(value)); }
void SubModuleLink::WriteParam(const char* key, uint32_t value) { Append(*this, key, ToText(value)); }
void SubModuleLink::WriteParam(const char* key, float value) { Append(*this, key, ToText(value)); }
void SubModuleLink::WriteParam(const char* key, double value) { Append(*this, key, ToText(value)); }
void SubModuleLink::WriteParam(const char* key, bool value) { Append(*this, key, ToText(value)); }

// An array is one entry under one key. Its element count is not stored; the reader brings its own.
void SubModuleLink::WriteParam(const char* key, const uint8_t* v, LONG n) { Append(*this, key, JoinArray(v, n)); }
void SubModuleLink::WriteParam(const char* key, const uint16_t* v, LONG n) { Append(*this, key, JoinArray(v, n)); }
void SubModuleLink::WriteParam(const char* key, const int32_t* v, LONG n) { Append(*this, key, JoinArray(v, n)); }
void SubModuleLink::WriteParam(const char* key, const uint32_t* v, LONG n) { Append(*this, key, JoinArray(v, n)); }
void SubModuleLink::WriteParam(const char* key, const float* v, LONG n) { Append(*this, key, JoinArray(v, n)); }
void SubModuleLink::WriteParam(const char* key, const double* v, LONG n) { Append(*this, key, JoinArray(v, n)); }
void SubModuleLink::WriteParam(const char* key, const bool* v, LONG n) { Append(*this, key, JoinArray(v, n)); }

// A null text is stored as an empty one, still with an entry of its own.
void SubModuleLink::WriteParam(const char* key, const char* text) { Append(*this, key, Escape(text)); }

// ---- reading ----

namespace {

// A stored text wins over the default, even one without a number, which gives 0. Without an entry
// the value becomes def under m_bUseDefaults and otherwise keeps what the caller had in it.
template <typename T>
void ReadScalar(SubModuleLink& link, const char* key, T& value, T def) {
    CString text;
    if (link.GetString(text, key)) value = FromText<T>(text);
    else if (link.m_bUseDefaults) value = def;
}

// Fills exactly count elements once the key is found: with count 4 and def 9, "5;6" gives 5, 6, 9,
// 9. Without an entry, either all of them become def or none is touched, as m_bUseDefaults says.
template <typename T>
void ReadArray(SubModuleLink& link, const char* key, T* values, LONG count, T def) {
    if (!values || count <= 0) return;
    CString text;
    if (link.GetString(text, key)) {
        CStringArray parts;
        link.SeparateParts(parts, text);
        LONG i = 0;
        // Parts beyond count are ignored. The index lives on after this loop, so the next one goes
        // on at the first element without a part.
        for (; i < count && i < parts.GetSize(); ++i) values[i] = FromText<T>(parts[i]);
        // Elements the text does not reach get the default, whatever
        // m_bUseDefaults says.
        for (; i < count; ++i) values[i] = def;
    } else if (link.m_bUseDefaults) {
        for (LONG i = 0; i < count; ++i) values[i] = def;
    }
}

}  // namespace

// T is deduced from v and d alike, so both must have the same type; it also selects the FromText
// conversion.
void SubModuleLink::ReadParam(const char* key, char& v, char d) { ReadScalar(*this, key, v, d); }
void SubModuleLink::ReadParam(const char* key, uint8_t& v, uint8_t d) { ReadScalar(*this, key, v, d); }
void SubModuleLink::ReadParam(const char* key, uint16_t& v, uint16_t d) { ReadScalar(*this, key, v, d); }
void SubModuleLink::ReadParam(const char* key, int32_t& v, int32_t d) { ReadScalar(*this, key, v, d); }
void SubModuleLink::ReadParam(const char* key, uint32_t& v, uint32_t d) { ReadScalar(*this, key, v, d); }
void SubModuleLink::ReadParam(const char* key, float& v, float d) { ReadScalar(*this, key, v, d); }
void SubModuleLink::ReadParam(const char* key, double& v, double d) { ReadScalar(*this, key, v, d); }
void SubModuleLink::ReadParam(const char* key, bool& v, bool d) { ReadScalar(*this, key, v, d); }

// Here n counts elements, not bytes, and v must have room for that many.
void SubModuleLink::ReadParam(const char* key, uint8_t* v, LONG n, uint8_t d) { ReadArray(*this, key, v, n, d); }
void SubModuleLink::ReadParam(const char* key, uint16_t* v, LONG n, uint16_t d) { ReadArray(*this, key, v, n, d); }
void SubModuleLink::ReadParam(const char* key, int32_t* v, LONG n, int32_t d) { ReadArray(*this, key, v, n, d); }
void SubModuleLink::ReadParam(const char* key, uint32_t* v, LONG n, uint32_t d) { ReadArray(*this, key, v, n, d); }
void SubModuleLink::ReadParam(const char* key, float* v, LONG n, float d) { ReadArray(*this, key, v, n, d); }
void SubModuleLink::ReadParam(const char* key, double* v, LONG n, double d) { ReadArray(*this, key, v, n, d); }
void SubModuleLink::ReadParam(const char* key, bool* v, LONG n, bool d) { ReadArray(*this, key, v, n, d); }

// Here length is the whole buffer with its terminator: a length of 4 takes "abc" of a stored
// "abcdef".
void SubModuleLink::ReadParam(const char* key, char* buffer, LONG length, char fill) {
    if (!buffer || length <= 0) return;
    CString text;
    if (GetString(text, key)) {
        // Unescaped before the cut, so a stored "&lt;" takes one place in the buffer instead of
        // four and is never cut in half.
        const CString plain = Unescape(text);
        // strncpy fills the rest with zeros after a short text but sets no terminator after one
        // that uses up its count, so the last byte is set separately.
        std::strncpy(buffer, plain, static_cast<size_t>(length - 1));
        buffer[length - 1] = '\0';
    } else if (m_bUseDefaults) {
        // The fill goes into every byte, the last one included; a fill of 0 gives the empty text.
        std::memset(buffer, fill, static_cast<size_t>(length));
    }
}
