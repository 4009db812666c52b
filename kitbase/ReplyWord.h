// The rule of the words a device answers (a state, a status, "CONN",
// "RDY"): a reply reads a word when it is that word whole, as the device
// sends it. A reply that only begins with it ("RDYX", "RDY,ERR"), differs in
// case or carries a blank is another reply; so is none at all.
//
// A state word whose meaning the item gives for every reply: the words it
// names stand for their values, and any other reply stands for the value
// given for it. "Any other reply" is every reply: an unknown word, "ERR",
// an empty or missing part alike. Such a reply is an answer, never one the
// item cannot use, so nothing here refuses.
#pragma once

#include <cstring>
#include <initializer_list>

namespace kitbase {

// The reply (a whole reply or one part of it) is the word; a missing one
// (null) is none.
inline bool IsWord(const char* reply, const char* word) {
    return reply && word && std::strcmp(reply, word) == 0;
}

template <class T>
struct WordValue {
    const char* word;
    T value;
};

// The value of the word text reads, or otherwise; a missing part (null) is
// any other reply.
template <class T>
T WordOr(const char* text, std::initializer_list<WordValue<T>> words, T otherwise) {
    for (const WordValue<T>& w : words)
        if (IsWord(text, w.word)) return w.value;
    return otherwise;
}

}  // namespace kitbase
