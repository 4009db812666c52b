// A window as the operator sees it once it has settled: the X server shows
// it (placed by the window manager, when a manager runs), at the size the
// toolkit has laid it out at, nothing is left for the toolkit or the program
// to handle (an event, a call the program queued for later), and a frame of
// the toolkit has passed since it was asked, which lays out and draws what
// was queued. Only then do the window's places, sizes and pixels say what
// the screen shows: before, they may be those of the moment before the
// manager gave the window its size, or before the program followed it.
#pragma once

#include <string>

class wxTopLevelWindow;

namespace windowtest {

// What the window still waits for, in words; empty once it has settled.
std::string Unsettled(wxTopLevelWindow& window);
inline bool Settled(wxTopLevelWindow& window) { return Unsettled(window).empty(); }

}  // namespace windowtest
