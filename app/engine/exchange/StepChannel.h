// The bus channel of the device a step talks to (kitbase/StepDevice.h), and
// back: the tester is on GPIB or on its serial line, as the station has it.
#pragma once

#include "app/engine/bus/BusChannels.h"
#include "kitbase/StepDevice.h"

inline int ChannelOf(kitbase::StepDevice device, bool testerOnGpib) {
    switch (device) {
    case kitbase::StepDevice::Tester: return testerOnGpib ? CHANNEL_MAIN_GPIB : CHANNEL_MAIN_RS232;
    case kitbase::StepDevice::Aux1: return CHANNEL_AUX1_GPIB;
    case kitbase::StepDevice::Aux2: return CHANNEL_AUX2_GPIB;
    case kitbase::StepDevice::AuxSerial: return CHANNEL_AUX_RS232;
    case kitbase::StepDevice::Le: return CHANNEL_LE;
    case kitbase::StepDevice::None: break;
    }
    return 0;
}

inline kitbase::StepDevice DeviceOn(int channel) {
    switch (channel) {
    case CHANNEL_MAIN_GPIB:
    case CHANNEL_MAIN_RS232: return kitbase::StepDevice::Tester;
    case CHANNEL_AUX1_GPIB: return kitbase::StepDevice::Aux1;
    case CHANNEL_AUX2_GPIB: return kitbase::StepDevice::Aux2;
    case CHANNEL_AUX_RS232: return kitbase::StepDevice::AuxSerial;
    case CHANNEL_LE: return kitbase::StepDevice::Le;
    default: return kitbase::StepDevice::None;
    }
}
