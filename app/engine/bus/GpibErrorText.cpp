/*
 * Turns the error number of a failed GPIB call into words for the operator. The card picks one of
 * two constant tables, a linear search looks for the number there, and a number the table lacks is
 * printed bare. The card must be that of the adapter that failed, because the same number differs
 * between them: 6 is a time-out on the first card and a missing connection on the second.
 */
#include "app/engine/bus/GpibErrorText.h"

#include <iterator>

#include "app/engine/bus/BusChannels.h"

namespace {

constexpr int32_t kNiAborted = 6;

struct Meaning {
    int32_t error;
    const char* text;
};

// The NI-488.2 error codes (iberr).
constexpr Meaning kNiErrors[] = {
    {0, "EDVR, system error: no GPIB driver found, or the driver failed"},
    {1, "ECIC, the board is not the controller in charge"},
    {2, "ENOL, no listener at the address"},
    {3, "EADR, the board is not addressed correctly"},
    {4, "EARG, invalid argument (address, time-out or setting)"},
    {5, "ESAC, the board is not the system controller"},
    {6, "EABO, time-out: the device did not answer"},
    {7, "ENEB, no GPIB board with this index"},
    {8, "EDMA, DMA error"},
    {10, "EOIP, an asynchronous transfer is still going on"},
    {11, "ECAP, not supported by the driver or board"},
    {12, "EFSO, file system error"},
    {14, "EBUS, GPIB bus error"},
    {15, "ESTB, status bytes were lost"},
    {16, "ESRQ, a service request is stuck on"},
    {20, "ETAB, table problem"},
};

// The SICL error numbers (igeterrno).
constexpr Meaning kSiclErrors[] = {
    {1, "I_ERR_SYNTAX, syntax error in the address"},
    {3, "I_ERR_BADADDR, invalid address"},
    {4, "I_ERR_BADID, invalid session"},
    {5, "I_ERR_PARAM, invalid parameter"},
    {6, "I_ERR_NOCONN, no connection to the device"},
    {8, "I_ERR_NOTSUPP, not supported by the driver"},
    {10, "I_ERR_NOINTF, no SICL driver or no such interface"},
    {15, "I_ERR_TIMEOUT, time-out: the device did not answer"},
    {16, "I_ERR_IO, I/O error"},
};

}  // namespace

// An aborted transfer (EABO) names its time-out only where the status word
// says one ran out (TIMO): a device that refused the transfer did not time
// out.
std::string GpibErrorText(int32_t card, int32_t error, int32_t status) {
    // Card 2 is left out because its 6 has another meaning. With the default status of 0 the error
    // bit is clear, so error 6 then falls through to the table's time-out text.
    if (card != 2 && error == kNiAborted && (status & GPIB_STATUS_ERROR) && !(status & GPIB_STATUS_TIMEOUT))
        return "EABO, the transfer was aborted: the device did not take it";
    const Meaning* first = card == 2 ? std::begin(kSiclErrors) : std::begin(kNiErrors);
    const Meaning* last = card == 2 ? std::end(kSiclErrors) : std::end(kNiErrors);
    // The numbers have gaps, so they are compared and not used as an index: card 1 with error 9
    // matches nothing and gives "GPIB error 9".
    for (const Meaning* m = first; m != last; ++m)
        if (m->error == error) return m->text;
    return (card == 2 ? "SICL error " : "GPIB error ") + std::to_string(error);
}
