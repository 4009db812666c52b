// The rule of a state word whose meaning the item gives for every reply:
// the words it names stand for their values, and any other reply stands for
// the value given for it. "Any other reply" is every reply: an unknown word,
// "ERR", an empty or missing part alike. Such a reply is an answer, never
// one the item cannot use, so nothing here refuses. Words compare exactly,
// as the tester sends them.
#pragma once

#include <cstring>
#include <initializer_list>

namespace kitbase {

template <class T>
struct WordValue {
    const char* word;
    T value;
};

// The value of the word text reads, or otherwise; a missing part (null) is
// any other reply.
template <class T>
T WordOr(const char* text, std::initializer_list<WordValue<T>> words, T otherwise) {
    if (text)
        for (const WordValue<T>& w : words)
            if (std::strcmp(text, w.word) == 0) return w.value;
    return otherwise;
}

}  // namespace kitbase
