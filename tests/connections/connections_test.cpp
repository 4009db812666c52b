// Opening and closing the serial connections of a run, probing for the
// auxiliary device, and the system's port list.
#include <chrono>
#include <fstream>
#include <thread>

#include "app/engine/bus/BusChannels.h"
#include "app/engine/bus/ConnectionStringIds.h"
#include "platform/serialport.h"
#include "sim/PtyInstrument.h"
#include "sim/PtyLine.h"
#include "tests/connections/Station.h"

using namespace connstr;

namespace {

// A profile that fails to load is reported here with the loader's own text, and an empty profile
// is returned, so the caller goes on to its own checks instead of reading an optional that holds
// nothing.
sim::Profile ModemProfile() {
    std::string error;
    auto profile = sim::Profile::Load(station::ProfilePath("modem.profile"), &error);
    EXPECT_TRUE(profile) << error;
    return profile ? *profile : sim::Profile{};
}

class Connections : public station::Station {};

// The last line of the box of an auxiliary serial port that does not open at
// the start of a run: where a station without the instrument switches it off.
const std::string kAuxSerialSwitchOff =
    "\nA station without this instrument switches the port off under Configuration > Auxiliary RS232 Port.";

}  // namespace

// The port number is mapped to a line that can be opened and the debug trace is switched on, so
// the demo flag alone accounts for the missing handle, the missing trace file and the absence of
// message boxes.
TEST_F(Connections, DemoModeOpensNothing) {
    sim::PtyLine line;
    ASSERT_TRUE(line.Open());
    MapComPort(1, line.DevicePath());
    SetSerial(Settings().m_Remote, 1, 10);
    Settings().m_bDemo = 1;
    Settings().m_bDebug = 1;
    app.OpenConnections();
    EXPECT_EQ(Settings().m_Remote.m_hPort, nullptr);
    EXPECT_FALSE(app.m_DebugLog.is_open());
    EXPECT_FALSE(std::ifstream(folder + "/TvoDebug.txt").good());
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(Connections, SerialPortsOpenWithTheirModeAndTimeouts) {
    sim::PtyLine line;
    ASSERT_TRUE(line.Open());
    MapComPort(2, line.DevicePath());
    struct Case {
        DWORD baud;
        int termination;
        WORD stopBits;
        DWORD readTimeout;  // 0: none set
        platform::StopBits stop;
        int eventChar;
    };
    // Stop bits come in two notations: 1 and 10 both give one, 2 and 20 give two, and 15 gives one
    // and a half. The termination picks the event character: 13 gives a carriage return, 0 gives
    // none, and the other values in the table give a line feed. Only the modem and HCI rows expect
    // read timeouts, and there the figure falls as the baud rate rises, from 3 at 9600 to 1 at
    // 115200.
    const Case cases[] = {
        {19200, TERMINATION_MODEM, 1, 2, platform::StopBits::One, '\n'},
        {9600, TERMINATION_HCI, 10, 3, platform::StopBits::One, '\n'},
        {115200, TERMINATION_MODEM, 20, 1, platform::StopBits::Two, '\n'},
        {19200, 10, 2, 0, platform::StopBits::Two, '\n'},
        {19200, 13, 15, 0, platform::StopBits::OneAndHalf, '\r'},
        {19200, 0, 1, 0, platform::StopBits::One, 0},
        {14400, TERMINATION_CRLF, 1, 0, platform::StopBits::One, '\n'},
    };
    for (const Case& c : cases) {
        SerialPortConfig& r = Settings().m_AuxSerial;
        SetSerial(r, 2, c.termination);
        r.m_nBaudrate = c.baud;
        r.m_nStopBits = c.stopBits;
        // Parity and protocol are stored as codes that opening translates: 3 becomes mark parity
        // and 1 becomes XON/XOFF.
        r.m_nParity = 3;
        r.m_nProtocol = 1;
        r.m_nTimeout = 5;
        ASSERT_TRUE(app.OpenSerialPort(&r)) << c.baud;
        ASSERT_NE(r.m_hPort, nullptr);
        EXPECT_EQ(r.m_Dcb.baudRate, c.baud);
        EXPECT_EQ(r.m_Dcb.parity, platform::Parity::Mark);
        EXPECT_EQ(r.m_Dcb.dataBits, 8);
        EXPECT_EQ(r.m_Dcb.stopBits, c.stop) << c.stopBits;
        EXPECT_EQ(r.m_Dcb.handshake, platform::Handshake::XonXoff);
        EXPECT_EQ(r.m_Dcb.eventChar, c.eventChar);
        EXPECT_TRUE(r.m_Dcb.dtrOn);
        const platform::CommTimeouts t = r.m_hPort->GetTimeouts();
        // One figure is expected in all three read fields: at 19200 baud with modem termination,
        // the interval, the constant and the multiplier are each 2.
        EXPECT_EQ(t.readInterval, c.readTimeout) << c.baud;
        EXPECT_EQ(t.readTotalConstant, c.readTimeout);
        EXPECT_EQ(t.readTotalMultiplier, c.readTimeout);
        // The write constant is the configured timeout in milliseconds, so 5 s become 5000. It is
        // checked only for the rows that set read timeouts.
        if (c.readTimeout) {
            EXPECT_EQ(t.writeTotalConstant, 5000u);
            EXPECT_EQ(t.writeTotalMultiplier, 1000u);
        }
        // The mode is read back from the open port too, because m_Dcb alone would not show that
        // the line took the rate.
        platform::SerialMode actual;
        ASSERT_TRUE(r.m_hPort->GetMode(&actual));
        EXPECT_EQ(actual.baudRate, c.baud);
        app.CloseConnections();
        EXPECT_EQ(r.m_hPort, nullptr);
    }
}

// A port whose number names no device must not keep the other one from opening. The two halves
// swap the roles of the Mestor and the auxiliary port, and in both the run status reports the
// error although one port is usable.
TEST_F(Connections, FailuresGiveTheirMessagesAndTheOthersStillOpen) {
    sim::PtyLine aux;
    ASSERT_TRUE(aux.Open());
    MapComPort(2, aux.DevicePath());
    SetSerial(Settings().m_Remote, 0, 10);  // COM 0 names no port
    SetSerial(Settings().m_AuxSerial, 2, 13);
    Settings().m_bDebug = 1;
    app.OpenConnections();
    EXPECT_EQ(app.m_nRunStatus, RUN_CONNECTION_ERROR);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{station::Text(IDS_SERIAL_INIT_MESTOR) +
                                                 "\nCOM0: no device for this number"}));
    EXPECT_NE(Settings().m_AuxSerial.m_hPort, nullptr);
    EXPECT_TRUE(app.m_DebugLog.is_open());
    app.CloseConnections();

    // Boxes and run status are set back by hand, or the failure of the first half could pass for
    // that of the second.
    host.Clear();
    app.m_nRunStatus = RUN_RUNNING;
    SetSerial(Settings().m_Remote, 2, 10);
    SetSerial(Settings().m_AuxSerial, 0, 13);
    app.OpenConnections();
    EXPECT_EQ(app.m_nRunStatus, RUN_CONNECTION_ERROR);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{station::Text(IDS_SERIAL_INIT_AUX) +
                                                 "\nCOM0: no device for this number" + kAuxSerialSwitchOff}));
    EXPECT_NE(Settings().m_Remote.m_hPort, nullptr);

    // Opened on first use: nothing at run start.
    app.CloseConnections();
    host.Clear();
    app.m_nRunStatus = RUN_RUNNING;
    // The auxiliary port still has number 0, so an attempt to open it would raise the error seen
    // above. A status that stays at RUN_RUNNING shows that no attempt was made.
    Settings().m_dwOptions = OPT_AUX_OPEN_ON_USE;
    app.OpenConnections();
    EXPECT_EQ(app.m_nRunStatus, RUN_RUNNING);
    EXPECT_EQ(Settings().m_AuxSerial.m_hPort, nullptr);
}

// The Mestor's port that cannot be opened names its COM number, its device
// and the system's reason.
TEST_F(Connections, AMestorPortThatCannotBeOpenedNamesItselfAndTheReason) {
    sim::PtyLine held;
    ASSERT_TRUE(held.Open());
    // The holder keeps the line open until the test ends, which is what makes the third case fail
    // with "in use".
    const auto holder = platform::SerialPort::Open(held.DevicePath());
    ASSERT_TRUE(holder);
    const std::string missing = folder + "/ttyUSB9";
    const std::string plain = folder + "/plain-file";
    // The unnamed stream is closed at the end of this statement, so the file is written before
    // anything tries to open it as a port.
    std::ofstream(plain) << "x";
    const struct {
        int com;
        std::string device;
        std::string reason;
    } cases[] = {
        {5, missing, "No such file or directory"},
        {6, plain, "not a serial device"},
        {7, held.DevicePath(), "in use"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        MapComPort(c.com, c.device);
        SetSerial(Settings().m_Remote, c.com, 10);
        host.Clear();
        app.m_nRunStatus = RUN_RUNNING;
        app.OpenConnections();
        EXPECT_EQ(app.m_nRunStatus, RUN_CONNECTION_ERROR);
        EXPECT_EQ(Boxes(), (std::vector<std::string>{station::Text(IDS_SERIAL_INIT_MESTOR) + "\nCOM" +
                                                     std::to_string(c.com) + " (" + c.device + "): " + c.reason}));
        EXPECT_EQ(Settings().m_Remote.m_hPort, nullptr);
        app.CloseConnections();
    }
    // A port that opens leaves no reason behind.
    sim::PtyLine free;
    // This open follows three failed ones, so the empty error text expected below is a real result
    // and not just the initial state.
    ASSERT_TRUE(free.Open());
    MapComPort(8, free.DevicePath());
    SetSerial(Settings().m_Remote, 8, 10);
    EXPECT_TRUE(app.OpenSerialPort(&Settings().m_Remote));
    EXPECT_EQ(app.m_strSerialOpenError, "");
}

TEST_F(Connections, ClosingTwiceLeavesNoDescriptorOpen) {
    sim::PtyLine mestor, aux;
    ASSERT_TRUE(mestor.Open());
    ASSERT_TRUE(aux.Open());
    MapComPort(1, mestor.DevicePath());
    MapComPort(2, aux.DevicePath());
    SetSerial(Settings().m_Remote, 1, 10);
    SetSerial(Settings().m_AuxSerial, 2, TERMINATION_MODEM);
    Settings().m_bDebug = 1;
    // Counted once the pty lines are open, so their own descriptors belong to the baseline and the
    // differences below come from the run alone.
    const int before = station::OpenDescriptors();
    for (int run = 0; run < 3; ++run) {
        app.OpenConnections();
        ASSERT_EQ(app.m_nRunStatus, RUN_RUNNING);
        EXPECT_EQ(station::OpenDescriptors(), before + 3);  // two ports and the trace
        // Opening a port that is open already replaces it, never doubles it.
        ASSERT_TRUE(app.OpenSerialPort(&Settings().m_Remote));
        EXPECT_EQ(station::OpenDescriptors(), before + 3);
        app.CloseConnections();
        // The second close finds the handles already gone and must change nothing.
        app.CloseConnections();
        EXPECT_EQ(station::OpenDescriptors(), before);
    }
}

// Three numbers are mapped: 41 is a line on which nobody answers, 42 belongs to the Mestor and 43
// is the simulated modem. The search sends AT and takes the port whose device answers, so the
// configured number 1 is replaced by 43.
TEST_F(Connections, ProbeFindsTheDeviceThatEchoesAndClosesTheRest) {
    sim::PtyLine silent, mestor;
    ASSERT_TRUE(silent.Open());
    ASSERT_TRUE(mestor.Open());
    sim::PtyInstrument modem(ModemProfile());
    std::string error;
    ASSERT_TRUE(modem.Start(&error)) << error;
    MapComPort(41, silent.DevicePath());
    MapComPort(42, mestor.DevicePath());
    MapComPort(43, modem.DevicePath());
    SetSerial(Settings().m_Remote, 42, 10);
    SetSerial(Settings().m_AuxSerial, 1, TERMINATION_MODEM);
    Settings().m_dwOptions = OPT_AUX_SEARCH;

    char name[64];
    std::vector<std::string> names;
    // The list has no separate count: the index runs up from 0 until the call returns false.
    for (int i = 0; app.GetSerialPortName(name, sizeof name, i); ++i) names.push_back(name);
    ASSERT_GE(names.size(), 3u);
    // The machine may have serial ports of its own, so only the last three names are compared.
    EXPECT_EQ(std::vector<std::string>(names.end() - 3, names.end()),
              (std::vector<std::string>{"COM41", "COM42", "COM43"}));
    EXPECT_FALSE(app.GetSerialPortName(name, 5, static_cast<int>(names.size()) - 1));  // "COM43" needs 6
    EXPECT_FALSE(app.GetSerialPortName(name, sizeof name, static_cast<int>(names.size())));

    // The lines and the running instrument are already part of this count, which leaves the ports
    // that the program holds as the difference.
    const int before = station::OpenDescriptors();
    app.OpenConnections();
    ASSERT_EQ(app.m_nRunStatus, RUN_RUNNING) << (Boxes().empty() ? "" : Boxes()[0]);
    EXPECT_EQ(Settings().m_AuxSerial.m_nPort, 43);
    ASSERT_NE(Settings().m_AuxSerial.m_hPort, nullptr);
    EXPECT_EQ(Settings().m_AuxSerial.m_hPort->Path(), modem.DevicePath());
    EXPECT_EQ(silent.Read(16, 50), "AT\r");   // probed, gave no answer
    EXPECT_EQ(mestor.Read(16, 50), "");       // the Mestor's own port is never probed
    EXPECT_EQ(station::OpenDescriptors(), before + 2);  // the Mestor and the device found
    // Opening a line that is in use fails, as the "in use" case above shows, so success here means
    // that the probe has let go of it.
    EXPECT_TRUE(platform::SerialPort::Open(silent.DevicePath()));  // not held
    app.CloseConnections();
    EXPECT_EQ(station::OpenDescriptors(), before);

    // Nobody answers: not found, every probed port closed again.
    modem.Stop();
    // Stopping the instrument can change the number of open descriptors, so the old baseline no
    // longer serves and a new one is taken.
    const int withoutModem = station::OpenDescriptors();
    host.Clear();
    app.m_nRunStatus = RUN_RUNNING;
    app.OpenConnections();
    EXPECT_EQ(app.m_nRunStatus, RUN_CONNECTION_ERROR);
    // A search without a result has no single port to blame, so the box lacks the COM line that a
    // failed open adds.
    EXPECT_EQ(Boxes(), (std::vector<std::string>{station::Text(IDS_SERIAL_INIT_AUX) + kAuxSerialSwitchOff}));
    EXPECT_EQ(Settings().m_AuxSerial.m_hPort, nullptr);
    app.CloseConnections();
    EXPECT_EQ(station::OpenDescriptors(), withoutModem);
}
