// Paths kept in the settings' fixed fields (folders, files, the last
// sequence's name): a path is kept whole or not at all, since a path cut
// to its field names another folder or file.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace pathfield {

// The most characters (bytes of the UTF-8 text) a path field keeps: its
// size less the terminator.
constexpr size_t kMaxChars = 259;

// Whether the settings keep a path of so many characters whole: the one
// test of the limit.
constexpr bool KeepsLength(size_t length) { return length <= kMaxChars; }
constexpr bool Keeps(std::string_view path) { return KeepsLength(path.size()); }

template <size_t N>
constexpr bool Fits(const char (&)[N], std::string_view path) {
    static_assert(N == kMaxChars + 1, "a path field keeps kMaxChars characters and its terminator");
    return Keeps(path);
}

// Copies path whole into the field; false, and the field left as it was,
// when it does not fit.
template <size_t N>
bool Take(char (&field)[N], std::string_view path) {
    if (!Fits(field, path)) return false;
    path.copy(field, path.size());
    field[path.size()] = '\0';
    return true;
}

// The message that refuses a folder, a file or a sequence's name (kept as
// the last sequence's) too long for the settings, naming it and how long
// it may be.
std::string FolderTooLongText(std::string_view folder);
std::string FileTooLongText(std::string_view file);
std::string SequenceNameTooLongText(std::string_view name);
// The same shown to the operator.
void RefuseFolder(std::string_view folder);
void RefuseFile(std::string_view file);
void RefuseSequenceName(std::string_view name);

namespace detail {

// Where "{max}" stands, and the text around it, are found with plain loops:
// the library's searches do not run at compile time under the sanitizers.
constexpr char kMaxMark[] = "{max}";
constexpr size_t kMaxMarkChars = sizeof kMaxMark - 1;

constexpr size_t Digits(size_t n) { return n < 10 ? 1 : 1 + Digits(n / 10); }

template <size_t N>
struct Literal {
    consteval Literal(const char (&text)[N]) {
        for (size_t i = 0; i < N; ++i) chars[i] = text[i];
    }
    char chars[N];
};

template <size_t N>
consteval bool MarkAt(const char (&text)[N], size_t at) {
    if (at + kMaxMarkChars > N - 1) return false;
    for (size_t i = 0; i < kMaxMarkChars; ++i)
        if (text[at + i] != kMaxMark[i]) return false;
    return true;
}

template <Literal L>
consteval auto WithMaxFilledIn() {
    constexpr size_t kChars = sizeof L.chars - 1;
    size_t at = kChars;
    int marks = 0;
    for (size_t i = 0; i < kChars; ++i)
        if (MarkAt(L.chars, i)) {
            at = i;
            ++marks;
        }
    if (marks != 1) throw "a text about the path limit says {max} once";
    std::array<char, sizeof L.chars - kMaxMarkChars + Digits(kMaxChars)> out{};
    size_t o = 0;
    for (size_t i = 0; i < at; ++i) out[o++] = L.chars[i];
    size_t value = kMaxChars;
    for (size_t i = Digits(kMaxChars); i-- > 0; value /= 10) out[o + i] = static_cast<char>('0' + value % 10);
    o += Digits(kMaxChars);
    for (size_t i = at + kMaxMarkChars; i < kChars; ++i) out[o++] = L.chars[i];
    return out;
}

template <Literal L>
inline constexpr auto kWithMax = WithMaxFilledIn<L>();

}  // namespace detail

// A text of the string table that says how long a path may be: "{max}" in
// it stands for kMaxChars, put in when the program is built, so no text
// names another limit than the fields keep.
template <detail::Literal L>
inline constexpr const char* WithMax = detail::kWithMax<L>.data();

}  // namespace pathfield
