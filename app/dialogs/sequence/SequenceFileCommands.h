// The main window's Load Sequence and Save Sequence commands: the sequence
// file dialog, then the chosen file loaded, or the whole sequence saved to
// it. A save offers the file the sequence was loaded from.
#pragma once

class CTelvanoApp;

namespace seqfiles {

void LoadSequenceCommand(CTelvanoApp& app);
void SaveSequenceCommand(CTelvanoApp& app);

}  // namespace seqfiles
