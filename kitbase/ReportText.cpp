/*
 * Converts report texts between UTF-8, Windows-1252 and XML content. Utf8Length alone decides what
 * counts as a UTF-8 sequence, and both character set conversions rely on it. ReportFieldText also
 * passes its result back through ReportTextUtf8, so a change to the reading rule changes which
 * texts are stored in the short form. The XML functions work byte by byte, and XmlUnescaped must
 * keep matching what the two escaping functions write. Nothing is shared between calls except
 * constant tables.
 */
#include "kitbase/ReportText.h"

#include <cstdint>
#include <cstdio>

namespace kitbase {

namespace {

// Length of the valid UTF-8 sequence at text[at]; 0 when none starts there.
size_t Utf8Length(std::string_view text, size_t at) {
    // Read as unsigned, since a plain char from 0x80 on may be negative and would fail the
    // comparisons below.
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    // 0x80 to 0xBF only continue a sequence, and 0xC0 and 0xC1 could only start overlong forms, so
    // all of these give 0.
    const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    // The room is tested before the loop reads on, so a sequence cut off by the end of the text
    // counts as none.
    if (length == 0 || lead > 0xF4 || at + length > text.size()) return 0;
    // The shift leaves the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for lengths 2, 3 and
    // 4. For C3 A4 that is 3, then (3 << 6) | 0x24 = 0xE4.
    uint32_t code = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    // Indexed by length: the smallest code that needs that many bytes. E0 80 80 decodes to 0,
    // below 0x800, and is refused as overlong.
    static constexpr uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

// Windows-1252 from 0x80 to 0x9F; the five bytes it leaves undefined keep
// their own value as code point.
constexpr uint16_t kWindows1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Code points below U+10000 only: Windows-1252 has no other.
void AppendUtf8(std::string& out, uint32_t code) {
    // Callers pass codes from 0x80 on, so there is no one-byte form here. 0x20AC becomes E2 82 AC;
    // the last byte is built the same way for both lengths.
    if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    }
    out += static_cast<char>(0x80 | (code & 0x3F));
}

}  // namespace

// Text that is already valid UTF-8 comes out unchanged, so a second pass does no harm. The
// reserved size is only a start, as one byte can grow to three.
std::string ReportTextUtf8(std::string_view text) {
    std::string utf8;
    utf8.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[at]);
        if (c < 0x80) {
            utf8 += static_cast<char>(c);
            ++at;
        } else if (const size_t length = Utf8Length(text, at)) {
            utf8.append(text, at, length);
            at += length;
        } else {
            // From 0xA0 on, a Windows-1252 byte equals its code point; only 0x80 to 0x9F need the
            // table. A lone E4 becomes C3 A4, and a lone 80 becomes E2 82 AC.
            AppendUtf8(utf8, c < 0xA0 ? kWindows1252[c - 0x80] : c);
            ++at;
        }
    }
    return utf8;
}

// All or nothing: one character without a single-byte form returns the whole input, so the two
// encodings are never mixed. The final comparison catches texts such as U+00C3 U+00A4, whose bytes
// C3 A4 would read back as the single character U+00E4.
std::string ReportFieldText(std::string_view utf8) {
    std::string bytes;
    bytes.reserve(utf8.size());
    for (size_t at = 0; at < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[at]);
        if (c < 0x80) {
            bytes += static_cast<char>(c);
            ++at;
            continue;
        }
        const size_t length = Utf8Length(utf8, at);
        if (length == 0) return std::string(utf8);
        uint32_t code = c & (0x7F >> length);
        // Utf8Length has already checked the continuation bytes and the range, so decoding needs
        // no tests of its own.
        for (size_t i = 1; i < length; ++i) code = (code << 6) | (static_cast<unsigned char>(utf8[at + i]) & 0x3F);
        at += length;
        if (code >= 0xA0 && code <= 0xFF) {
            bytes += static_cast<char>(code);
            continue;
        }
        // The table is searched backwards, from code to byte. U+0081 is found as itself, but
        // U+0080 is not in the table, so a text with it stays UTF-8.
        size_t index = 0;
        while (index < 32 && kWindows1252[index] != code) ++index;
        if (index == 32) return std::string(utf8);
        bytes += static_cast<char>(0x80 + index);
    }
    // Single bytes that happen to form a UTF-8 sequence would read back as
    // another text: such a text keeps its UTF-8 form.
    return ReportTextUtf8(bytes) == utf8 ? bytes : std::string(utf8);
}

// Bytes below 0x20 never occur inside a multibyte sequence, so a walk by bytes cannot damage a
// character.
std::string XmlAllowedCharacters(std::string_view utf8) {
    std::string allowed(utf8);
    for (size_t at = 0; at < allowed.size(); ++at) {
        const unsigned char c = static_cast<unsigned char>(allowed[at]);
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') {
            allowed[at] = ' ';
        } else if (c == 0xEF && allowed.compare(at, 2, "\xEF\xBF") == 0 && at + 2 < allowed.size() &&
                   (allowed[at + 2] == '\xBE' || allowed[at + 2] == '\xBF')) {
            // U+FFFE or U+FFFF: three bytes become one blank.
            allowed.replace(at, 3, " ");
        }
    }
    return allowed;
}

// Each input byte is looked at once, so the "&" of an inserted entity is not escaped again. A
// second call on the result would turn "&amp;" into "&amp;amp;".
std::string XmlEscaped(std::string_view text) {
    std::string xml;
    xml.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '"': xml += "&quot;"; break;
            case '&': xml += "&amp;"; break;
            case '\'': xml += "&apos;"; break;
            case '<': xml += "&lt;"; break;
            case '>': xml += "&gt;"; break;
            default: xml += c;
        }
    }
    return xml;
}

std::string XmlEscapedToAscii(std::string_view text) {
    // Markup is escaped first; in the other order the "&" of each numeric reference would itself
    // become "&amp;".
    const std::string xml = XmlEscaped(text);
    std::string ascii;
    ascii.reserve(xml.size());
    for (const char c : xml) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            ascii += c;
            continue;
        }
        // The longest reference, "&#255;", takes seven bytes with its terminator.
        char reference[8];
        std::snprintf(reference, sizeof reference, "&#%u;", static_cast<unsigned>(byte));
        ascii += reference;
    }
    return ascii;
}

namespace {

// The byte of a numeric reference "&#128;" to "&#255;" at xml[at] and the
// reference's length; length 0 when none stands there.
char HighByteReference(std::string_view xml, size_t at, size_t& length) {
    length = 0;
    if (xml.compare(at, 2, "&#") != 0) return 0;
    size_t end = at + 2;
    unsigned value = 0;
    // Stopping after three digits keeps the value at 999 or less. "&#0228;" stops before the 8,
    // finds no ";" there and is no reference.
    while (end < xml.size() && end - at - 2 < 3 && xml[end] >= '0' && xml[end] <= '9')
        value = value * 10 + static_cast<unsigned>(xml[end++] - '0');
    if (end == at + 2 || end >= xml.size() || xml[end] != ';' || value < 0x80 || value > 0xFF) return 0;
    length = end + 1 - at;
    return static_cast<char>(value);
}

}  // namespace

// Output is never scanned again, so "&amp;lt;" becomes "&lt;" and not "<".
std::string XmlUnescaped(std::string_view xml) {
    static constexpr struct {
        std::string_view entity;
        char character;
    } kEntities[] = {{"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}, {"&amp;", '&'}};
    std::string text;
    text.reserve(xml.size());
    for (size_t at = 0; at < xml.size();) {
        size_t length = 0;
        if (xml[at] == '&') {
            for (const auto& e : kEntities) {
                if (xml.compare(at, e.entity.size(), e.entity) == 0) {
                    text += e.character;
                    length = e.entity.size();
                    break;
                }
            }
            if (length == 0) {
                const char byte = HighByteReference(xml, at, length);
                if (length > 0) text += byte;
            }
        }
        // A length still 0 means nothing matched; copying one byte keeps a raw "&" and makes sure
        // the loop advances.
        if (length == 0) {
            text += xml[at];
            length = 1;
        }
        at += length;
    }
    return text;
}

}  // namespace kitbase
