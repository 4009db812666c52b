// The layout of a plug-in's parameter or measurement block as a table of
// fields in block order: the key each field is stored under in XML files,
// its offset, its type and its element count. One table gives the keys in
// block order to LoadParameter/SaveParameter (and the measurement
// counterparts), so a plug-in writes no Read/WriteParam calls of its own.
//
// Blocks are a file format: every layout struct static_asserts its size and
// offsets, uses fixed-width types only, and keeps a pointer-sized slot as a
// 4-byte field that holds 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

#include "platform/wintypes.h"

class SubModuleLink;

namespace kitbase {

enum class FieldType {
    Char,      // one character, "%c"
    Bool,      // one byte 0 or 1, through the bool overloads
    UChar,
    UShort,
    Int,       // int32
    UInt,      // uint32
    Float,
    Double,
    Text,      // char[count], always terminated
};

struct BlockField {
    const char* key;
    size_t offset;
    FieldType type;
    int32_t count;     // array elements (1 for a scalar), or the text field's width
    bool array;        // stored as one ";"-separated text of count values
    double def;        // the default ReadParam is given (0 unless the item's layout says otherwise)
};

template <class T>
constexpr FieldType FieldTypeOf() {
    if constexpr (std::is_same_v<T, char>) return FieldType::Char;
    else if constexpr (std::is_same_v<T, uint8_t>) return FieldType::UChar;
    else if constexpr (std::is_same_v<T, uint16_t>) return FieldType::UShort;
    else if constexpr (std::is_same_v<T, int32_t>) return FieldType::Int;
    else if constexpr (std::is_same_v<T, uint32_t>) return FieldType::UInt;
    else if constexpr (std::is_same_v<T, float>) return FieldType::Float;
    else if constexpr (std::is_same_v<T, double>) return FieldType::Double;
    else static_assert(sizeof(T) == 0, "no stored field type for this member type");
}

// A field by its member's type: char[N] is a text of width N, T[N] an array.
template <class Member>
constexpr BlockField MakeField(const char* key, size_t offset, double def = 0.0) {
    if constexpr (std::is_array_v<Member>) {
        using Element = std::remove_extent_t<Member>;
        constexpr int32_t n = static_cast<int32_t>(std::extent_v<Member>);
        if constexpr (std::is_same_v<Element, char>)
            return BlockField{key, offset, FieldType::Text, n, false, def};
        else
            return BlockField{key, offset, FieldTypeOf<Element>(), n, true, def};
    } else {
        return BlockField{key, offset, FieldTypeOf<Member>(), 1, false, def};
    }
}

// A one-byte flag (a bool of the layout, or a verdict byte) read and written
// through the bool overloads; an array of them likewise.
template <class Member>
constexpr BlockField MakeBoolField(const char* key, size_t offset, double def = 0.0) {
    static_assert(sizeof(std::remove_extent_t<Member>) == 1, "a bool field is one byte wide");
    if constexpr (std::is_array_v<Member>)
        return BlockField{key, offset, FieldType::Bool, static_cast<int32_t>(std::extent_v<Member>), true, def};
    else
        return BlockField{key, offset, FieldType::Bool, 1, false, def};
}

// Reads every field from the link's key/value store into the block (missing
// keys as ReadParam rules: unchanged, or the default while the link asks for
// defaults); text fields stay terminated.
void LoadFields(SubModuleLink& link, void* block, std::span<const BlockField> fields);
// Writes every field into the store, in table order.
void SaveFields(SubModuleLink& link, const void* block, std::span<const BlockField> fields);

}  // namespace kitbase

// Entries of a field table: TV_FIELD(Block, member, "Key") and
// TV_BOOL_FIELD(Block, member, "Key"), with an optional read default.
#define TV_FIELD(Block, member, key, ...) \
    ::kitbase::MakeField<decltype(Block::member)>(key, offsetof(Block, member) __VA_OPT__(, ) __VA_ARGS__)
#define TV_BOOL_FIELD(Block, member, key, ...) \
    ::kitbase::MakeBoolField<decltype(Block::member)>(key, offsetof(Block, member) __VA_OPT__(, ) __VA_ARGS__)
