// The plain forms of the texts that the call setup item puts into the
// tester's commands inside quotes: the run and the configuration dialog
// refuse anything else.
#pragma once

namespace linkestablish {

// 12 hexadecimal digits.
bool IsAddress(const char* text);
// 1 to 12 letters and digits: nothing that could end the quoted text of
// the tester's command or start another command.
bool IsPinCode(const char* text);

}  // namespace linkestablish
