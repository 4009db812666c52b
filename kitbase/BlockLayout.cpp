/*
 * Moves a block's fields to and from the link's keyed parameters, driven by a table that gives
 * each field's key, type, offset, count and default. LoadFields and SaveFields walk the table in
 * order and pick a helper by type and by the array flag. Loading offers the link the block's
 * present value along with the default and puts the outcome back, while saving leaves the block
 * unchanged. Nothing here knows the block's size, so the table's offsets and counts must stay
 * inside it.
 */
#include "kitbase/BlockLayout.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "kitbase/SubModuleLink.h"

namespace kitbase {
namespace {

// Fields are reached by memcpy: a block is a byte buffer, and its fields are
// aligned only as far as the layout says.
template <class T>
T Get(const void* block, size_t offset) {
    T value;
    std::memcpy(&value, static_cast<const char*>(block) + offset, sizeof(T));
    return value;
}

template <class T>
void Put(void* block, size_t offset, T value) {
    std::memcpy(static_cast<char*>(block) + offset, &value, sizeof(T));
}

// The present value is read first, so a value the link leaves alone goes back unchanged. The
// default must fit T, since the cast checks no range.
template <class T>
void LoadScalar(SubModuleLink& link, void* block, const BlockField& f) {
    T value = Get<T>(block, f.offset);
    link.ReadParam(f.key, value, static_cast<T>(f.def));
    Put(block, f.offset, value);
}

// An array may hold no entries at all (a count taken from the block itself).
template <class T>
void LoadArray(SubModuleLink& link, void* block, const BlockField& f) {
    // This also keeps a negative count from becoming a huge vector size in the cast below. The
    // link is not asked for the key at all in this case.
    if (f.count <= 0) return;
    std::vector<T> values(static_cast<size_t>(f.count));
    std::memcpy(values.data(), static_cast<char*>(block) + f.offset, values.size() * sizeof(T));
    link.ReadParam(f.key, values.data(), f.count, static_cast<T>(f.def));
    std::memcpy(static_cast<char*>(block) + f.offset, values.data(), values.size() * sizeof(T));
}

template <class T>
void SaveArray(SubModuleLink& link, const void* block, const BlockField& f) {
    // A negative count gives an empty vector. Unlike loading, an empty array still reaches
    // WriteParam, with the count as it stands in the table and a data pointer that may be null.
    std::vector<T> values(static_cast<size_t>(std::max<int32_t>(f.count, 0)));
    if (!values.empty()) std::memcpy(values.data(), static_cast<const char*>(block) + f.offset, values.size() * sizeof(T));
    link.WriteParam(f.key, values.data(), f.count);
}

// A flag byte goes through a real bool: a stored byte other than 0 and 1 is
// read as set, and written back only when the store changes it.
bool ByteAsBool(const void* block, size_t offset) { return Get<uint8_t>(block, offset) != 0; }

void LoadBool(SubModuleLink& link, void* block, const BlockField& f) {
    if (!f.array) {
        bool value = ByteAsBool(block, f.offset);
        // Example: a stored 7 is offered as true. If the link answers true, the byte stays 7; if
        // it answers false, it becomes 0.
        bool before = value;
        link.ReadParam(f.key, value, f.def != 0.0);
        if (value != before) Put<uint8_t>(block, f.offset, value ? 1 : 0);
        return;
    }
    // A plain bool array is used because std::vector<bool> packs its bits and has no bool pointer
    // to pass on.
    auto values = std::make_unique<bool[]>(static_cast<size_t>(f.count));
    for (int32_t i = 0; i < f.count; ++i) values[i] = ByteAsBool(block, f.offset + i);
    link.ReadParam(f.key, values.get(), f.count, f.def != 0.0);
    for (int32_t i = 0; i < f.count; ++i)
        if (values[i] != ByteAsBool(block, f.offset + i)) Put<uint8_t>(block, f.offset + i, values[i] ? 1 : 0);
}

// Flags leave as true or false, so a stored 7 is written like a 1 and the block keeps its 7.
void SaveBool(SubModuleLink& link, const void* block, const BlockField& f) {
    if (!f.array) {
        link.WriteParam(f.key, ByteAsBool(block, f.offset));
        return;
    }
    auto values = std::make_unique<bool[]>(static_cast<size_t>(f.count));
    for (int32_t i = 0; i < f.count; ++i) values[i] = ByteAsBool(block, f.offset + i);
    link.WriteParam(f.key, values.get(), f.count);
}

// The text written is the field up to its terminator, never past its width.
CString FieldText(const void* block, const BlockField& f) {
    const char* text = static_cast<const char*>(block) + f.offset;
    return CString(text, static_cast<int>(strnlen(text, static_cast<size_t>(f.count))));
}

}  // namespace

// The array flag matters for flags and numbers only: a Char field is one character, and Text uses
// its count as the width in bytes.
void LoadFields(SubModuleLink& link, void* block, std::span<const BlockField> fields) {
    for (const BlockField& f : fields) {
        switch (f.type) {
        case FieldType::Char: LoadScalar<char>(link, block, f); break;
        case FieldType::Bool: LoadBool(link, block, f); break;
        case FieldType::UChar: f.array ? LoadArray<uint8_t>(link, block, f) : LoadScalar<uint8_t>(link, block, f); break;
        case FieldType::UShort: f.array ? LoadArray<uint16_t>(link, block, f) : LoadScalar<uint16_t>(link, block, f); break;
        case FieldType::Int: f.array ? LoadArray<int32_t>(link, block, f) : LoadScalar<int32_t>(link, block, f); break;
        case FieldType::UInt: f.array ? LoadArray<uint32_t>(link, block, f) : LoadScalar<uint32_t>(link, block, f); break;
        case FieldType::Float: f.array ? LoadArray<float>(link, block, f) : LoadScalar<float>(link, block, f); break;
        case FieldType::Double: f.array ? LoadArray<double>(link, block, f) : LoadScalar<double>(link, block, f); break;
        case FieldType::Text: {
            char* text = static_cast<char*>(block) + f.offset;
            link.ReadParam(f.key, text, f.count, '\0');
            // The last byte is cleared whatever the link delivered, so a 256 byte field keeps at
            // most 255 characters. The test prevents a write in front of the field when the width
            // is 0.
            if (f.count > 0) text[f.count - 1] = '\0';
            break;
        }
        }
    }
}

// The template argument fixes the width and sign of the value, and so the WriteParam overload; it
// has to match the type LoadFields uses for the same field.
void SaveFields(SubModuleLink& link, const void* block, std::span<const BlockField> fields) {
    for (const BlockField& f : fields) {
        switch (f.type) {
        case FieldType::Char: link.WriteParam(f.key, Get<char>(block, f.offset)); break;
        case FieldType::Bool: SaveBool(link, block, f); break;
        case FieldType::UChar: f.array ? SaveArray<uint8_t>(link, block, f) : link.WriteParam(f.key, Get<uint8_t>(block, f.offset)); break;
        case FieldType::UShort: f.array ? SaveArray<uint16_t>(link, block, f) : link.WriteParam(f.key, Get<uint16_t>(block, f.offset)); break;
        case FieldType::Int: f.array ? SaveArray<int32_t>(link, block, f) : link.WriteParam(f.key, Get<int32_t>(block, f.offset)); break;
        case FieldType::UInt: f.array ? SaveArray<uint32_t>(link, block, f) : link.WriteParam(f.key, Get<uint32_t>(block, f.offset)); break;
        case FieldType::Float: f.array ? SaveArray<float>(link, block, f) : link.WriteParam(f.key, Get<float>(block, f.offset)); break;
        case FieldType::Double: f.array ? SaveArray<double>(link, block, f) : link.WriteParam(f.key, Get<double>(block, f.offset)); break;
        // The temporary string lives until the call returns, so the pointer is valid during the
        // write but not beyond it.
        case FieldType::Text: link.WriteParam(f.key, FieldText(block, f).c_str()); break;
        }
    }
}

}  // namespace kitbase
