/*
 * Builds or parses a byte stream in one memory buffer. Storing appends at the end, while loading
 * moves m_pos forward through the content. Integers and strings both go through Write and Read, so
 * the bounds check in Read covers every prefix.
 */
#include "app/engine/files/Archive.h"

#include <cstring>
#include <utility>

CArchive::CArchive(Mode mode, const CString& filePath, std::string content)
    : m_mode(mode), m_filePath(filePath), m_content(mode == load ? std::move(content) : std::string()) {}

void CArchive::Write(const void* data, size_t size) {
    if (size) m_content.append(static_cast<const char*>(data), size);
}

void CArchive::WriteInt32(uint32_t value) {
    // Shifting fixes the byte order whatever the host's: 0x12C becomes 2C 01 00 00.
    const unsigned char bytes[4] = {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
                                    static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)};
    Write(bytes, 4);
}

void CArchive::WriteString(const CString& text) {
    const size_t length = static_cast<size_t>(text.GetLength());
    if (length < 0xFF) {
        const unsigned char prefix = static_cast<unsigned char>(length);
        Write(&prefix, 1);
    } else if (length < 0xFFFE) {
        // A length of 300 (0x12C) is written as FF 2C 01.
        const unsigned char prefix[3] = {0xFF, static_cast<unsigned char>(length), static_cast<unsigned char>(length >> 8)};
        Write(prefix, 3);
    } else {
        const unsigned char prefix[3] = {0xFF, 0xFF, 0xFF};
        Write(prefix, 3);
        WriteInt32(static_cast<uint32_t>(length));
    }
    Write(text.c_str(), length);
}

bool CArchive::Read(void* data, size_t size) {
    // Comparing with what remains, rather than adding size to m_pos, cannot overflow on a huge
    // size.
    if (size > Remaining()) return false;
    if (size) std::memcpy(data, m_content.data() + m_pos, size);
    m_pos += size;
    return true;
}

bool CArchive::ReadInt32(uint32_t& value) {
    unsigned char bytes[4];
    if (!Read(bytes, 4)) return false;
    // The top byte is widened first, so that its shift stays out of an int's sign bit.
    value = bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
    return true;
}

bool CArchive::ReadString(CString& text) {
    unsigned char shortLength = 0;
    if (!Read(&shortLength, 1)) return false;
    uint32_t length = shortLength;
    if (shortLength == 0xFF) {
        unsigned char word[2];
        if (!Read(word, 2)) return false;
        length = word[0] | (word[1] << 8);
        // ReadInt32 replaces the 0xFFFF marker with the real length.
        if (length == 0xFFFF && !ReadInt32(length)) return false;
    }
    // On failure text keeps its old value, though the prefix is already consumed.
    if (length > Remaining()) return false;
    text = CString(std::string(m_content.data() + m_pos, length));
    m_pos += length;
    return true;
}
