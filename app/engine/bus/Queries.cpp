/*
 * Checks the port's termination first, then the step's mode, and only then whether the last
 * command is itself a query.
 */
#include "app/engine/bus/Queries.h"

#include "app/engine/bus/BusChannels.h"
#include "kitbase/SubModuleLink.h"

bool AuxSerialReplyAwaited(const CString& last, int termination, DWORD mode) {
    if (termination == TERMINATION_MODEM) return !last.IsEmpty() && !(mode & AUX_SERIAL_NO_REPLY_MODEM);
    if (termination == TERMINATION_HCI) return true;
    if (mode & AUX_SERIAL_AWAIT_REPLY) return true;
    return IsQuery(last);
}
