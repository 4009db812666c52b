// Which commands of a step ask their device for a reply. The exchange
// awaits the replies by this rule, a lost reply is named by it, and an item
// names the query a reply it cannot use answered by it, so all of them agree
// on which command a reply answers.
#pragma once

#include "platform/mfc.h"

namespace kitbase {

// A command that asks for a reply: one that holds a "?" ("*IDN?",
// "CONF:BER;*OPC?").
bool IsQuery(const CString& command);

// How many of the commands are queries.
int QueryCount(const CStringArray& commands);

// The command the last reply of a step answers: its last query, or its last
// command when none asks (a device that answers every command). Empty
// without commands.
CString LastQueryOf(const CStringArray& commands);

}  // namespace kitbase
