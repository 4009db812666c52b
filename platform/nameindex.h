// Where the names of a profile file stand: a hash table of a name's hash
// and its owner (the section a key belongs to) to a place (a section's
// number, a key line's offset from its section line). The entries of one
// hash and owner are found in the order they were added, so the first of
// several lines of one name is found first. Entries are only added; a file
// whose lines are removed is indexed afresh.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

// Code that does an index's bookkeeping (hashing, probing) rather than
// reading a file's text: the fuzzing build leaves its comparisons
// untraced, as they compare hashes the fuzzer cannot steer towards any
// name. Never inlined, so that it stays apart from the code that reads.
#if defined(__clang__)
#define TELVANO_NOT_TRACED __attribute__((no_sanitize("coverage"), noinline))
#else
#define TELVANO_NOT_TRACED
#endif

namespace platform {

class NameIndex {
public:
    NameIndex() = default;
    NameIndex(const NameIndex& other) { *this = other; }
    NameIndex& operator=(const NameIndex& other);
    NameIndex(NameIndex&& other) noexcept { *this = std::move(other); }
    NameIndex& operator=(NameIndex&& other) noexcept;  // leaves other empty

    // Empty, with room for about expected entries before the table grows.
    TELVANO_NOT_TRACED void Reset(size_t expected);
    TELVANO_NOT_TRACED void Add(uint64_t hash, uint32_t owner, uint32_t place);
    // Room for count entries in all, made at once: a writer that adds many
    // keys would otherwise make the table grow step by step.
    TELVANO_NOT_TRACED void Reserve(size_t count);

    // The entries of a hash and owner, first added first:
    //   for (auto at = index.Start(hash); index.Next(hash, owner, at, place);) ...
    size_t Start(uint64_t hash) const { return Home(hash); }
    TELVANO_NOT_TRACED bool Next(uint64_t hash, uint32_t owner, size_t& at, uint32_t& place) const;

private:
    struct Entry {
        uint64_t hash;
        uint32_t owner;
        uint32_t place;  // kEmpty: a free slot
    };
    static constexpr uint32_t kEmpty = UINT32_MAX;
    size_t Home(uint64_t hash) const { return static_cast<size_t>(hash ^ (hash >> 29)) & m_mask; }
    // Room for expected entries in all.
    TELVANO_NOT_TRACED void Grow(size_t expected);

    // A power of two of them, at most half used; marked free by a loop of
    // our own, as the standard library's fill of a new table is traced.
    std::unique_ptr<Entry[]> m_slots;
    size_t m_size = 0;
    size_t m_mask = 0;
    size_t m_used = 0;
};

}  // namespace platform
