#include "platform/nameindex.h"

#include <algorithm>

namespace platform {

NameIndex& NameIndex::operator=(const NameIndex& other) {
    if (this == &other) return *this;
    m_slots.reset(other.m_size ? new Entry[other.m_size] : nullptr);
    if (other.m_size) std::copy_n(other.m_slots.get(), other.m_size, m_slots.get());
    m_size = other.m_size;
    m_mask = other.m_mask;
    m_used = other.m_used;
    return *this;
}

NameIndex& NameIndex::operator=(NameIndex&& other) noexcept {
    if (this == &other) return *this;
    m_slots = std::move(other.m_slots);
    m_size = std::exchange(other.m_size, 0);
    m_mask = std::exchange(other.m_mask, 0);
    m_used = std::exchange(other.m_used, 0);
    return *this;
}

void NameIndex::Reset(size_t expected) {
    size_t size = 16;
    while (size < 2 * expected) size *= 2;
    if (size != m_size) m_slots.reset(new Entry[size]);
    // Through the plain pointer: the smart pointer's operator[] is a call of
    // its own in the fuzzing build, traced, on every slot.
    Entry* const slots = m_slots.get();
    for (size_t i = 0; i < size; ++i) slots[i].place = kEmpty;
    m_size = size;
    m_mask = size - 1;
    m_used = 0;
}

void NameIndex::Add(uint64_t hash, uint32_t owner, uint32_t place) {
    if (2 * (m_used + 1) > m_size) Grow(m_used + 1);
    Entry* const slots = m_slots.get();
    size_t at = Home(hash);
    while (slots[at].place != kEmpty) at = (at + 1) & m_mask;
    slots[at] = Entry{hash, owner, place};
    ++m_used;
}

bool NameIndex::Next(uint64_t hash, uint32_t owner, size_t& at, uint32_t& place) const {
    if (m_size == 0) return false;
    const Entry* const slots = m_slots.get();
    for (;; at = (at + 1) & m_mask) {
        const Entry& e = slots[at];
        if (e.place == kEmpty) return false;
        if (e.hash == hash && e.owner == owner) {
            place = e.place;
            at = (at + 1) & m_mask;
            return true;
        }
    }
}

void NameIndex::Reserve(size_t count) {
    if (count > m_used && 2 * count > m_size) Grow(count);
}

void NameIndex::Grow(size_t expected) {
    // Entries of one hash stand in one run of used slots, in the order they
    // were added. Taking the old slots from just behind a free one, run by
    // run, adds them anew in that order.
    const std::unique_ptr<Entry[]> kept = std::move(m_slots);
    const Entry* const old = kept.get();
    const size_t oldSize = m_size;
    m_size = 0;
    Reset(expected);
    if (oldSize == 0) return;
    size_t start = 0;
    while (old[start].place != kEmpty) ++start;  // at most half are used
    for (size_t i = 1; i <= oldSize; ++i) {
        const Entry& e = old[(start + i) & (oldSize - 1)];
        if (e.place != kEmpty) Add(e.hash, e.owner, e.place);
    }
}

}  // namespace platform
