/*
 * Makes the tester's error-rate reading follow an auxiliary generator, by hooking the harness's
 * tester commands and recomputing the reading at the start of a measurement.
 */
#include "tests/itemharness/GeneratorDut.h"

#include "platform/numbers.h"

namespace itemharness {

int GeneratorMhz(sim::Instrument& generator) {
    // A generator that holds no FREQ value counts as 0 MHz.
    return platform::ParseInt(generator.Value("FREQ").value_or("0").c_str());
}

double GeneratorDbm(sim::Instrument& generator) {
    return platform::ParseDouble(generator.Value("POW").value_or("0").c_str());
}

void CoupleToGenerator(Harness& harness, Channel generator, const std::string& start, const std::string& reading,
                       GeneratorDut dut, std::function<void(const std::string&)> onCommand) {
    harness.OnTesterCommand([&harness, generator, start, reading, dut, onCommand](const std::string& command) {
        if (command.find(start) != std::string::npos) {
            // Looked up at the start of the measurement, not when the coupling is made, so a
            // generator retuned between two measurements gives each its own rate.
            sim::Instrument& g = *harness.AuxInstrument(generator);
            harness.Tester()->SetValue(reading, dut(GeneratorMhz(g), GeneratorDbm(g)));
        }
        if (onCommand) onCommand(command);
    });
}

void CoupleBerToGenerator(Harness& harness, Channel generator, GeneratorDut dut,
                          std::function<void(const std::string&)> onCommand) {
    CoupleToGenerator(harness, generator, "INIT:RXQ:BER", "BER", std::move(dut), std::move(onCommand));
}

}  // namespace itemharness
