// Which commands of a step ask their device for a reply. The exchange
// awaits the replies by this rule, and a lost reply is named by it, so the
// two always agree on which command a reply answers.
#pragma once

#include "kitbase/CommandQueries.h"
#include "platform/mfc.h"

// A command that asks for a reply, and how many of a step's commands do
// (Kitbase's rule, which the items name their queries by too).
using kitbase::IsQuery;
using kitbase::QueryCount;

// Whether a step on the auxiliary serial port awaits a reply after its last
// command, by the port's termination (a character, TERMINATION_MODEM or
// TERMINATION_HCI) and the step's mode (SubModuleLink::m_dwAuxSerialMode):
// an HCI port answers every packet; a modem-like one every command unless
// the step says it answers none; any other a query, or any command of a
// step that says it awaits a reply.
bool AuxSerialReplyAwaited(const CString& last, int termination, DWORD mode);
