// What a test-item plug-in exports. Each plug-in defines one class
// myTestItem, publicly derived from TestItems and overriding the operations
// it needs, and in one of its source files writes
//
//     TV_TEST_ITEM_EXPORTS(myTestItem)
//
// which defines the C functions the program binds by name: the two that
// make and free the object and the one that tells the layout stamp of the
// Kitbase the plug-in is built against (LayoutStamp.h); the program skips a
// plug-in without it or with another stamp. Beside it the plug-in states
// its version for the list of installed test items:
//
//     TV_MODULE_VERSION(3, 0, 0, 1);   // platform/moduleversion.h
#pragma once

#include <cstdint>
#include <new>

#include "kitbase/LayoutStamp.h"
#include "kitbase/TestItems.h"
#include "platform/module.h"

extern "C" {
// Creates the plug-in's object with the plug-in's own allocator; null when
// it cannot be allocated.
TestItems* InitTestItem();
// Destroys an object that the same plug-in's InitTestItem made.
void CloseTestItem(TestItems* item);
// The layout stamp the plug-in was built with (kitbase::kLayoutStamp).
uint64_t TestItemLayout();
}

using InitTestItemProc = TestItems* (*)();
using CloseTestItemProc = void (*)(TestItems*);
using TestItemLayoutProc = uint64_t (*)();

namespace kitbase {

// Whether the plug-in in the module was built against the layout this code
// is built against; a plug-in that tells none was built before plug-ins
// told theirs. Asked before the plug-in's object is made.
inline bool BuiltAgainstThisLayout(const platform::Module& module) {
    auto layout = reinterpret_cast<TestItemLayoutProc>(module.Symbol("TestItemLayout"));
    return layout && layout() == kLayoutStamp;
}

}  // namespace kitbase

#define TV_TEST_ITEM_LAYOUT_EXPORT                                                        \
    extern "C" __attribute__((visibility("default"))) uint64_t TestItemLayout() {         \
        return ::kitbase::kLayoutStamp;                                                   \
    }

#define TV_TEST_ITEM_EXPORTS(ItemClass)                                                   \
    extern "C" __attribute__((visibility("default"))) TestItems* InitTestItem() {         \
        return new (std::nothrow) ItemClass;                                              \
    }                                                                                     \
    extern "C" __attribute__((visibility("default"))) void CloseTestItem(TestItems* item) { \
        delete item;                                                                      \
    }                                                                                     \
    TV_TEST_ITEM_LAYOUT_EXPORT
