// A run held where a test's key, click or fault must land, whatever the
// machine's pace: the item "Run Hold" (HoldItem.cpp), built for the tests
// and never put into the sample start-up folder, comes to a step that goes
// round, as a walk does, until the test lets it go. The run's lock and the
// window stay free meanwhile, and the run commands reach the run between
// two rounds.
//
//     runhold::InstallInto(m_folder);              // before the start
//     runhold::InsertInto(App(), 1);               // into the loaded sequence
//     … start the run …
//     ASSERT_TRUE(Await("the hold", [&] { return runhold::Held(App()); }));
//     … the key, the click, the fault …
//     runhold::Release(App());                     // the run goes on
#pragma once

#include <filesystem>

class CTelvanoApp;

namespace runhold {

// The item's name in a sequence.
inline constexpr char kItemName[] = "Run Hold";

// The item's plug-in linked into a start-up folder, where the program's
// scan of the folder finds it.
void InstallInto(const std::filesystem::path& folder);

// The item put into the sequence the program holds, as entry entry (0 the
// first), with its default blocks; false when the program has not loaded
// the plug-in.
bool InsertInto(CTelvanoApp& app, int entry);

// Whether the program's run stands at the hold now: the item's step goes
// round, and the test has not let it go.
bool Held(const CTelvanoApp& app);

// Lets the hold go: the item ends at its next round and the run goes on.
// Given before a run comes to the hold, the run passes it.
void Release(const CTelvanoApp& app);

}  // namespace runhold
