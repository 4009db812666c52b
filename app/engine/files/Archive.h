// The archive of the binary report file: the file's bytes held in memory,
// read or written front to back. Integers are 32-bit little-endian; strings
// carry the length prefix of the archive format (one byte below 255, else
// 0xFF and 16 bits below 0xFFFE, else 0xFF, 0xFFFF and 32 bits), then their
// characters without a terminator.
//
// A loading archive never reads past its end: every read reports whether the
// bytes were there, and a length read from the file can be checked against
// Remaining() before anything is allocated for it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/cstring.h"

class CArchive {
public:
    enum Mode { load, store };

    // A storing archive starts empty; a loading one holds the file's content.
    CArchive(Mode mode, const CString& filePath, std::string content = {});

    bool IsStoring() const { return m_mode == store; }
    bool IsLoading() const { return m_mode == load; }
    const CString& GetFilePath() const { return m_filePath; }

    // ---- storing ----
    void Write(const void* data, size_t size);
    void WriteInt32(uint32_t value);
    void WriteString(const CString& text);
    // Everything written so far.
    const std::string& Content() const { return m_content; }

    // ---- loading ----
    // False, and nothing consumed, when fewer than size bytes remain.
    bool Read(void* data, size_t size);
    bool ReadInt32(uint32_t& value);
    // False when the prefix or the characters it announces are not all there;
    // the position is then undefined, as after any failed read.
    bool ReadString(CString& text);
    size_t Remaining() const { return m_content.size() - m_pos; }
    // Back to the first byte of the file.
    void SeekToBegin() { m_pos = 0; }
    // The bytes from the current position to the end.
    std::string_view Rest() const { return std::string_view(m_content).substr(m_pos); }

private:
    Mode m_mode;
    CString m_filePath;
    std::string m_content;
    size_t m_pos = 0;
};
