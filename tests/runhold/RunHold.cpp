/*
 * Reaches the counters inside the plug-in module the program has loaded: the item is looked up by
 * its name, and the function its module exports gives the state. The link must be in the folder
 * before the program scans it, and the entry in the sequence before the run starts.
 */
#include "tests/runhold/RunHold.h"

#include <cstdlib>

#include "app/engine/app/TelvanoApp.h"
#include "kitbase/TestItems.h"
#include "platform/module.h"
#include "tests/runhold/HoldState.h"

namespace runhold {

namespace {

// The state in the module of the plug-in the program loaded; null without it.
HoldState* StateOf(const CTelvanoApp& app) {
    const TestItems* item = app.FindTestItem(kItemName);
    if (!item || !item->m_hInstance) return nullptr;
    const auto state = reinterpret_cast<HoldState* (*)()>(item->m_hInstance->Symbol("RunHoldState"));
    return state ? state() : nullptr;
}

}  // namespace

void InstallInto(const std::filesystem::path& folder) {
    const std::filesystem::path plugin = RUNHOLD_PLUGIN;
    std::filesystem::create_symlink(plugin, folder / plugin.filename());
}

bool InsertInto(CTelvanoApp& app, int entry) {
    TestItems* item = app.FindTestItem(kItemName);
    if (!item) return false;
    void* block = std::calloc(1, static_cast<size_t>(item->GetInitParamSize()));
    if (!block) return false;
    item->LoadDefaults(block);
    // Names and parameter blocks are parallel lists, so both inserts take the same index.
    app.m_SequenceNames.InsertAt(entry, CString(kItemName));
    app.m_SequenceParams.InsertAt(entry, block);
    return true;
}

bool Held(const CTelvanoApp& app) {
    const HoldState* state = StateOf(app);
    // With one arrival and no release the hold stands. A release makes 1 < 1 false at once, before
    // the item's next round clears holding.
    return state && state->holding && state->releases < state->arrivals && app.m_nRunStatus != RUN_IDLE;
}

void Release(const CTelvanoApp& app) {
    if (HoldState* state = StateOf(app)) ++state->releases;
}

}  // namespace runhold
