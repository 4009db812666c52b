// Which device a step talks to, and what it is called: the one choice that
// the sequencer sends the step's commands by and that every text about the
// step's exchange (a reply lost, a reply the item cannot use) names. A step
// talks to one device: the first of the link's command lists that holds
// commands, in the order tester, auxiliary GPIB 1 and 2, auxiliary serial
// port; a step without commands, to the LE device when it has a request
// for it.
#pragma once

#include "kitbase/SubModuleLink.h"

namespace kitbase {

enum class StepDevice { None, Tester, Aux1, Aux2, AuxSerial, Le };

StepDevice DeviceOfStep(const SubModuleLink& link);

// The device by name: "Mestor" for the tester (and for a step without a
// device of its own), an auxiliary GPIB device by the name the step gave it
// (the name the station finds its port by), "Auxiliary 1" or "Auxiliary 2"
// when the step gave none, "Auxiliary" for the auxiliary serial port.
CString StepDeviceName(const SubModuleLink& link, StepDevice device);

// The device's command list, its replies and how many of them the step has
// read; null lists for a device without (none, the LE device).
struct StepExchange {
    const CStringArray* commands = nullptr;
    const CStringArray* replies = nullptr;
    int count = 0;
};
StepExchange ExchangeOf(const SubModuleLink& link, StepDevice device);

}  // namespace kitbase
