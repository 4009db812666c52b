// Whether a step's commands go out on its channel, by what the run knows of
// the channel's device and line. The sequencer follows this rule, and so
// does every other runner of steps, so that what a test sees sent to a
// device is what the program sends.
#pragma once

namespace stepend {

enum class StepSending {
    // The commands go out, and the step's reply is awaited as they say.
    Send,
    // The end item goes on without the device it lost: nothing goes out to
    // it, and no reply is awaited.
    DeviceGivenUp,
    // The step's serial line is closed for good: nothing goes out on it, and
    // the step's reply is lost at once, also for a step sent again after a
    // pause.
    LostAtOnce,
};

// deviceGivenUp: the end item gave the step's device up; lineClosed: the
// step's line has failed (closed, unplugged).
StepSending SendingOf(bool deviceGivenUp, bool lineClosed);

}  // namespace stepend
