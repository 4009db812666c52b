// wxWidgets for tests that draw with the toolkit: started once per test
// program on the display of the environment (Xvfb in CI).
#pragma once

namespace testsupport {

// Starts the toolkit the first time; false when no display can be opened.
bool StartWx();

}  // namespace testsupport
