// The step numbers of the carrier drift item. Steps 0 to 5 set up the
// tester and the DUT; then, per channel, a step for each packet type
// (DH1, DH3, DH5), with the move to channels 2 and 3 between them.
#pragma once

namespace carrierwander::steps {

constexpr int kCheck = 0;
constexpr int kConnection = 1;
constexpr int kMeasurementSetup = 2;
constexpr int kHopping = 3;
constexpr int kTestMode = 4;
constexpr int kFirstChannel = 5;
constexpr int kChannel2 = 9;
constexpr int kChannel3 = 13;
// Aborts the measurement; also the closing step after a fault or a stop.
constexpr int kAbort = 17;

// The packet-type steps of channel c (0..2) start here.
constexpr int kFirstPacketStep[] = {6, 10, 14};

// The channel (0..2) and packet type (0..2) of a packet-type step; false
// for any other step.
constexpr bool IsPacketStep(int step, int& channel, int& type) {
    for (int c = 0; c < 3; ++c)
        if (step >= kFirstPacketStep[c] && step < kFirstPacketStep[c] + 3) {
            channel = c;
            type = step - kFirstPacketStep[c];
            return true;
        }
    return false;
}

}  // namespace carrierwander::steps
