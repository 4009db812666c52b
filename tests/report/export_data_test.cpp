// The exporter interface: its virtual operations keep their order, which the
// exporters are built against, and its status words.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "kitbase/ExportData.h"

namespace {

// The table slot of a virtual operation, from its member pointer (which
// holds 1 + the slot's byte offset for a virtual function).
template <typename F>
size_t Slot(F member) {
    // This is the member pointer of the Itanium C++ ABI as used on x86-64: two words, the second a
    // correction to the object pointer that is not needed here. With pointers of 8 bytes a ptr of
    // 17 means (17 - 1) / 8 = slot 2.
    struct Raw {
        uintptr_t ptr;
        ptrdiff_t adjust;
    } raw;
    // Stops the build where member pointers have another size, since the copy below would then not
    // match.
    static_assert(sizeof(F) == sizeof(Raw));
    std::memcpy(&raw, &member, sizeof raw);
    EXPECT_EQ(raw.ptr % sizeof(void*), 1u) << "not a virtual operation";
    return (raw.ptr - 1) / sizeof(void*);
}

}  // namespace

// The cast picks one overload by its exact parameters, so a changed signature already fails to
// compile. Without further arguments it names a function that takes none, as for ExportEnd.
#define SLOT(Ret, name, ...) Slot(static_cast<Ret (ExportData::*)(__VA_ARGS__)>(&ExportData::name))

TEST(ExportData, VirtualOperationsKeepTheirOrder) {
    using L = uint32_t;
    using T = const char*;
    using B = BYTE;
    // The rows stand in table order and are compared by index. An operation inserted or moved
    // among them shifts the slots after it, and an exporter built against the old order would then
    // be called at the wrong one. An operation added after ShowRowHeader changes no slot listed
    // here.
    const std::vector<size_t> slots = {
        SLOT(void, ExportStart, L),
        SLOT(void, ExportEnd),
        SLOT(void, ShowResult, L, T, B, B),
        SLOT(void, ShowResult, L, T, T, double, T, B, B),
        SLOT(void, ShowResult, L, bool, bool, bool, T, B, B),
        SLOT(void, ShowResult, L, bool, bool, int, T, B, B),
        SLOT(void, ShowResult, L, bool, bool, double, T, B, B),
        SLOT(void, ShowResult, L, int, bool, int, T, B, B),
        SLOT(void, ShowResult, L, double, bool, double, T, B, B),
        SLOT(void, ShowResult, L, bool, int, int, T, B, B),
        SLOT(void, ShowResult, L, bool, double, double, T, B, B),
        SLOT(void, ShowResult, L, int, int, int, T, B, B),
        SLOT(void, ShowResult, L, double, double, double, T, B, B),
        SLOT(void, ShowResult, L, T, T, double, T, bool, B),
        SLOT(void, ShowResult, L, bool, bool, bool, T, bool, B),
        SLOT(void, ShowResult, L, bool, bool, int, T, bool, B),
        SLOT(void, ShowResult, L, bool, bool, double, T, bool, B),
        SLOT(void, ShowResult, L, int, bool, int, T, bool, B),
        SLOT(void, ShowResult, L, double, bool, double, T, bool, B),
        SLOT(void, ShowResult, L, bool, int, int, T, bool, B),
        SLOT(void, ShowResult, L, bool, double, double, T, bool, B),
        SLOT(void, ShowResult, L, int, int, int, T, bool, B),
        SLOT(void, ShowResult, L, double, double, double, T, bool, B),
        SLOT(void, ShowInvalid, L),
        SLOT(void, ShowHeaderEntry, L, T, T),
        SLOT(void, ShowTestSetHeader, L, T),
        SLOT(void, ShowTestName, L, T, T, T),
        SLOT(int, ShowReportHeader, T),
        SLOT(void, ShowRowHeader, L),
    };
    // The virtual destructor comes first and takes two slots.
    for (size_t i = 0; i < slots.size(); ++i) EXPECT_EQ(slots[i], i + 2) << "operation " << i;
}

TEST(ExportData, BaseHoldsTheStatusWordsAndDoesNothing) {
    // The base can be created by itself, so none of its operations is pure and an exporter may
    // override just those it needs.
    ExportData base;
    EXPECT_EQ(base.m_strPassed, "Passed");
    EXPECT_EQ(base.m_strFailed, "Failed");
    EXPECT_EQ(base.m_strNotExecuted, "Not Executed");
    EXPECT_EQ(base.m_strInvalid, "Invalid");
    EXPECT_EQ(base.m_strNan, "NAN");
    EXPECT_TRUE(base.m_strFileName.IsEmpty());
    EXPECT_EQ(base.ShowReportHeader("header.bmp"), 0);
    // Null texts must be accepted: the report passes null as the last one for a failed line.
    base.ShowTestName(1, "a", nullptr, nullptr);
}
