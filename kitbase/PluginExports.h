// What a test-item plug-in exports. Each plug-in defines one class
// myTestItem, publicly derived from TestItems and overriding the operations
// it needs, and in one of its source files writes
//
//     TV_TEST_ITEM_EXPORTS(myTestItem)
//
// which defines the two C functions the program binds by name, and beside
// it states the plug-in's version for the list of installed test items:
//
//     TV_MODULE_VERSION(3, 0, 0, 1);   // platform/moduleversion.h
#pragma once

#include <new>

#include "kitbase/TestItems.h"

extern "C" {
// Creates the plug-in's object with the plug-in's own allocator; null when
// it cannot be allocated.
TestItems* InitTestItem();
// Destroys an object that the same plug-in's InitTestItem made.
void CloseTestItem(TestItems* item);
}

using InitTestItemProc = TestItems* (*)();
using CloseTestItemProc = void (*)(TestItems*);

#define TV_TEST_ITEM_EXPORTS(ItemClass)                                                   \
    extern "C" __attribute__((visibility("default"))) TestItems* InitTestItem() {         \
        return new (std::nothrow) ItemClass;                                              \
    }                                                                                     \
    extern "C" __attribute__((visibility("default"))) void CloseTestItem(TestItems* item) { \
        delete item;                                                                      \
    }
