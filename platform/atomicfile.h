// Replacing a file as a whole: the new content goes to a temporary file beside
// the target, is flushed to the disk, and only then renamed over the target,
// so a save that fails or is interrupted at any point leaves the old file as
// it was. Every save of the program goes through here.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

class AtomicFile {
public:
    AtomicFile() = default;
    // Discards the temporary file of a save that was not committed.
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Starts the replacement of the file at path (spelled as the program
    // spells paths, see platform/paths.h). False when the temporary file
    // cannot be created.
    bool Open(std::string_view path);
    // False once any write has failed; the commit then refuses.
    bool Write(const void* data, size_t size);
    bool Write(std::string_view text) { return Write(text.data(), text.size()); }
    // Flushes the content, renames it over the target and flushes the folder.
    // False (and the old file untouched) when anything failed before the rename.
    bool Commit();
    // Drops the new content; the target stays as it was.
    void Discard();

    const std::string& Target() const { return m_target; }
    // The reason of the last failure, for messages: the system's words
    // ("No space left on device").
    const std::string& Error() const { return m_error; }

private:
    bool Fail();

    std::string m_target;
    std::string m_temp;
    int m_fd = -1;
    // A target in a folder kept in memory (platform/memoryfiles.h): the
    // content is gathered here and stored by the commit.
    bool m_inMemory = false;
    std::string m_content;
    bool m_failed = false;
    std::string m_error;
};

// The whole replacement in one call; error, when given, gets the reason of
// a failure.
bool WriteFileAtomic(std::string_view path, std::string_view content, std::string* error = nullptr);

}  // namespace platform
