#include "platform/nameindex.h"

namespace platform {

void NameIndex::Reset(size_t expected) {
    size_t size = 16;
    while (size < 2 * expected) size *= 2;
    m_slots.assign(size, Entry{0, 0, kEmpty});
    m_mask = size - 1;
    m_used = 0;
}

void NameIndex::Add(uint64_t hash, uint32_t owner, uint32_t place) {
    if (2 * (m_used + 1) > m_slots.size()) Grow();
    size_t at = Home(hash);
    while (m_slots[at].place != kEmpty) at = (at + 1) & m_mask;
    m_slots[at] = Entry{hash, owner, place};
    ++m_used;
}

bool NameIndex::Next(uint64_t hash, uint32_t owner, size_t& at, uint32_t& place) const {
    if (m_slots.empty()) return false;
    for (;; at = (at + 1) & m_mask) {
        const Entry& e = m_slots[at];
        if (e.place == kEmpty) return false;
        if (e.hash == hash && e.owner == owner) {
            place = e.place;
            at = (at + 1) & m_mask;
            return true;
        }
    }
}

void NameIndex::Grow() {
    // Entries of one hash stand in one run of used slots, in the order they
    // were added. Taking the old slots from just behind a free one, run by
    // run, adds them anew in that order.
    std::vector<Entry> old;
    old.swap(m_slots);
    const size_t oldUsed = m_used;
    Reset(oldUsed + 1);
    if (old.empty()) return;
    size_t start = 0;
    while (old[start].place != kEmpty) ++start;  // at most half are used
    for (size_t i = 1; i <= old.size(); ++i) {
        const Entry& e = old[(start + i) & (old.size() - 1)];
        if (e.place != kEmpty) Add(e.hash, e.owner, e.place);
    }
}

}  // namespace platform
