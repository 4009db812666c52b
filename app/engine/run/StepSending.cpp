/*
 * Turns two channel flags into one sending decision.
 */
#include "app/engine/run/StepSending.h"

namespace stepend {

StepSending SendingOf(bool deviceGivenUp, bool lineClosed) {
    // Tested first, so it wins when both are true.
    if (deviceGivenUp) return StepSending::DeviceGivenUp;
    if (lineClosed) return StepSending::LostAtOnce;
    return StepSending::Send;
}

}  // namespace stepend
