// The ways an item reads a word a device answers (a state, a status,
// "CONN", "RDY"). Each compare names its way, as the item's step reads the
// reply:
//
// - the whole reply is the word (IsWholeWord): "CONN" reads "CONN", but
//   "CONN,1", "CONN 1", "CONNX" or "conn" is another reply;
// - the reply begins with the word (BeginsWithWord): its first characters
//   are the word, whatever follows: "RDY", "RDY,0", "RDY 1" and "RDYX" all
//   begin with "RDY"; "RD", " RDY" and "rdy" do not;
// - one part of the reply is the word (PartIsWholeWord): the reply cut at
//   every "," and ";" as every reply is cut (SplitParts.h), the part whole:
//   the first part of "OFF,0" and of "OFF;1" is "OFF", that of "OFF 0" is
//   "OFF 0".
//
// Case counts and nothing is trimmed: a word compares as the device sends
// it. No reply at all (null) reads no word.
//
// A state word whose meaning the item gives for every reply (WholeWordOr):
// the words it names stand for their values, and any other reply stands for
// the value given for it. "Any other reply" is every reply: an unknown word,
// "ERR", an empty or missing part alike. Such a reply is an answer, never
// one the item cannot use, so nothing here refuses.
#pragma once

#include <cstring>
#include <initializer_list>

namespace kitbase {

// The text (a whole reply, or one part already cut from it) is the word and
// nothing else.
inline bool IsWholeWord(const char* text, const char* word) {
    return text && word && std::strcmp(text, word) == 0;
}

// The text's first characters are the word; anything may follow.
inline bool BeginsWithWord(const char* text, const char* word) {
    return text && word && std::strncmp(text, word, std::strlen(word)) == 0;
}

// Part index (from 0) of the reply, cut as every reply is cut, is the word
// whole; a reply without that part reads no word.
bool PartIsWholeWord(const char* reply, int index, const char* word);

template <class T>
struct WordValue {
    const char* word;
    T value;
};

// The value of the word the text is whole, or otherwise; a missing part
// (null) is any other reply.
template <class T>
T WholeWordOr(const char* text, std::initializer_list<WordValue<T>> words, T otherwise) {
    for (const WordValue<T>& w : words)
        if (IsWholeWord(text, w.word)) return w.value;
    return otherwise;
}

}  // namespace kitbase
