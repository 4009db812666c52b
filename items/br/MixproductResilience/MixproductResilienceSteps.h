// The step plan of the intermodulation test item: steps 0 to 5 check the
// call, reset the generators and set up the loopback BER test; each channel
// pair sets its channels, then twice (interferers below, then above the RX
// channel) sets generator 1 and the CW, starts, polls and fetches a BER
// measurement; steps 42 and 43 switch both interferers off. Step 7 switches
// generator 1 on, step 8 the CW, step 11 sets the wanted level once. Steps
// 42 and 43 are also the item's closing; after a fault that left a
// measurement running, step 44 aborts it.
#pragma once

#include <cstdint>

namespace mixproductresilience::steps {

enum class Action {
    None,
    Connection,
    Generator1Reset,
    Device2Reset,
    TestSetSetup,
    MeasurementSetup,
    PairChannels,
    Generator1On,
    CwOn,
    Generator1Frequency,
    CwFrequency,
    WantedLevel,
    Start,
    Poll,
    Fetch,
    Generator1Off,
    CwOff,
    AbortMeasurement,
};

constexpr int kLastStep = 43;
// The item's closing steps, from here to its last, switch both interferers off.
constexpr int kInterferersOff = 42;
// Only after a fault (or a stop) that left a measurement running.
constexpr int kAbortMeasurement = 44;
constexpr int kMeasurements = 6;   // pair 1 low, pair 1 up, pair 2 low, …
// The step that sets each pair's channels.
constexpr int kPairChannels[] = {6, 20, 31};
// The step that sets generator 1 for each measurement; the CW follows, then
// the start (after the wanted level for the first), the poll and the fetch.
constexpr int kMeasurementBase[kMeasurements] = {9, 15, 21, 26, 32, 37};
constexpr int kWantedLevel = 11;

struct StepPlan {
    Action action = Action::None;
    int pair = 0;          // 0 to 2
    int measurement = 0;   // 0 to 5: pair * 2 + (0 low, 1 up)
};

constexpr StepPlan PlanOf(int step) {
    switch (step) {
    case 1: return {Action::Connection};
    case 2: return {Action::Generator1Reset};
    case 3: return {Action::Device2Reset};
    case 4: return {Action::TestSetSetup};
    case 5: return {Action::MeasurementSetup};
    case 7: return {Action::Generator1On};
    case 8: return {Action::CwOn};
    case kWantedLevel: return {Action::WantedLevel};
    case kInterferersOff: return {Action::Generator1Off};
    case kLastStep: return {Action::CwOff};
    case kAbortMeasurement: return {Action::AbortMeasurement};
    default: break;
    }
    for (int k = 0; k < 3; ++k)
        if (step == kPairChannels[k]) return {Action::PairChannels, k, k * 2};
    for (int m = 0; m < kMeasurements; ++m) {
        const int base = kMeasurementBase[m];
        const int start = base + 2 + (m == 0 ? 1 : 0);
        const int pair = m / 2;
        if (step == base) return {Action::Generator1Frequency, pair, m};
        if (step == base + 1) return {Action::CwFrequency, pair, m};
        if (step == start) return {Action::Start, pair, m};
        if (step == start + 1) return {Action::Poll, pair, m};
        if (step == start + 2) return {Action::Fetch, pair, m};
    }
    return {};
}

constexpr bool IsUp(int measurement) { return measurement % 2 == 1; }

static_assert(PlanOf(14).action == Action::Fetch && PlanOf(14).measurement == 0);
static_assert(PlanOf(19).action == Action::Fetch && PlanOf(19).measurement == 1);
static_assert(PlanOf(25).action == Action::Fetch && PlanOf(25).measurement == 2);
static_assert(PlanOf(30).action == Action::Fetch && PlanOf(30).measurement == 3);
static_assert(PlanOf(36).action == Action::Fetch && PlanOf(36).measurement == 4);
static_assert(PlanOf(41).action == Action::Fetch && PlanOf(41).measurement == 5);
static_assert(PlanOf(40).action == Action::Poll && PlanOf(17).action == Action::Start);
static_assert(PlanOf(27).action == Action::CwFrequency && PlanOf(27).pair == 1);

}  // namespace mixproductresilience::steps
