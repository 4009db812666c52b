// The power control item as the tests load it.
#pragma once

#include "tests/itemharness/ItemHarness.h"

inline const itemharness::LoadedItem& Stepping() { return itemharness::LoadedItem::Get("LevelStepping"); }
