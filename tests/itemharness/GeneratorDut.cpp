#include "tests/itemharness/GeneratorDut.h"

#include "platform/numbers.h"

namespace itemharness {

int GeneratorMhz(sim::Instrument& generator) {
    return platform::ParseInt(generator.Value("FREQ").value_or("0").c_str());
}

double GeneratorDbm(sim::Instrument& generator) {
    return platform::ParseDouble(generator.Value("POW").value_or("0").c_str());
}

void CoupleBerToGenerator(Harness& harness, Channel generator, GeneratorDut dut,
                          std::function<void(const std::string&)> onCommand) {
    harness.OnTesterCommand([&harness, generator, dut, onCommand](const std::string& command) {
        if (command.find("INIT:RXQ:BER") != std::string::npos) {
            sim::Instrument& g = *harness.AuxInstrument(generator);
            harness.Tester()->SetValue("BER", dut(GeneratorMhz(g), GeneratorDbm(g)));
        }
        if (onCommand) onCommand(command);
    });
}

}  // namespace itemharness
