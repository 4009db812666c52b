// The auxiliary serial port's probe: the ports the system lists, opened
// for a moment each by a worker thread, reach the "Available" list through
// the dialog's user-interface thread; choosing an entry takes its number;
// closing the dialog stops the worker. Also run under ThreadSanitizer.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "app/dialogs/ports/PortDialogIds.h"
#include "app/dialogs/ports/UConfRS232AuxDialog.h"
#include "app/engine/app/TelvanoApp.h"
#include "platform/module.h"
#include "platform/runhost.h"
#include "platform/serialport.h"
#include "sim/PtyLine.h"
#include "tests/settings/TempDir.h"

namespace {

using namespace portids;
using namespace std::chrono_literals;

// The worker thread here is real; only the dialog's host is a recording one. Tests either let the
// probe walk ports mapped in a temporary settings file or hand the dialog a port source of their
// own.
class PortProbeTest : public ::testing::Test {
protected:
    PortProbeTest() {
        platform::SetAppInstance(TV_THIS_MODULE());
        // Settings are read from this directory, so the Telvano.ini that a test writes to the
        // temporary one is what the app sees.
        std::strcpy(app.m_pSettings->m_szAppDirectory, dir.Path().c_str());
    }

    // Waits (bounded, as a hang guard) until the probe has walked its ports,
    // then lets the dialog take what the worker posted.
    static void AwaitProbe(platform::Dialog& d) {
        // The cast holds because the scripts in these tests that call this are queued for
        // UConfRS232AuxDialog only.
        auto& aux = static_cast<UConfRS232AuxDialog&>(d);
        const auto hung = std::chrono::steady_clock::now() + 60s;
        while (aux.ProbeRunning() && std::chrono::steady_clock::now() < hung) std::this_thread::sleep_for(5ms);
        EXPECT_FALSE(aux.ProbeRunning());
        // The worker only posts its findings. They enter the list here, on the thread that runs
        // the dialog, so a test reading the list without this call could miss them.
        d.RunPosted();
    }

    // Compares the whole entry, so "COM4" does not match "COM4 *". Returns -1 if the entry is not
    // in the list.
    static int IndexOf(platform::Dialog& d, const char* entry) {
        const auto& entries = d.Controls().Entries(IDC_AVAILABLE_PORTS);
        auto it = std::find(entries.begin(), entries.end(), CString(entry));
        return it == entries.end() ? -1 : static_cast<int>(it - entries.begin());
    }

    // Members are destroyed in reverse order: the app goes first, then the scope that installed
    // the host, then the host, and the directory last.
    TempDir dir;
    platform::RecordingRunHost host;
    platform::ScopedRunHost scope{&host};
    CTelvanoApp app;
};

TEST_F(PortProbeTest, PortsMappedToPseudoTerminalsAreListedAndTheOneInUseIsMarked) {
    sim::PtyLine free, held;
    ASSERT_TRUE(free.Open());
    ASSERT_TRUE(held.Open());
    dir.Write("Telvano.ini", "[Serial Port Devices]\nCOM3=" + free.DevicePath() + "\nCOM4=" + held.DevicePath() + "\n");
    // The port has to be held before the dialog starts its probe and until it closes; the failed
    // attempt to open it is what earns COM 4 its mark.
    auto inUse = platform::SerialPort::Open(held.DevicePath());
    ASSERT_NE(inUse, nullptr);

    UConfRS232AuxDialog dialog;
    dialog.m_probeSource = AppPortSource(app);
    dialog.m_nComPort = 1;
    host.QueueDialog([&](platform::Dialog& d) {
        AwaitProbe(d);
        // The machine's own ports may be listed too.
        EXPECT_GE(IndexOf(d, "COM3"), 0);
        EXPECT_GE(IndexOf(d, "COM4 *"), 0);
        EXPECT_LT(IndexOf(d, "COM4"), 0);
        EXPECT_LT(IndexOf(d, "COM3 *"), 0);
        // A marked entry can be chosen too, and only its number is taken over: "COM4 *" gives 4.
        d.Select(IDC_AVAILABLE_PORTS, IndexOf(d, "COM4 *"));
        EXPECT_EQ(d.Controls().GetText(IDC_AUX_COM), "4");
        d.Click(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_nComPort, 4);
    // The probe let the free port go again.
    EXPECT_NE(platform::SerialPort::Open(free.DevicePath()), nullptr);
}

TEST_F(PortProbeTest, ChoosingAnEntryTakesItsNumberAndNoPortsLeaveTheListEmpty) {
    const std::vector<CString> ports = {"COM12", "COM2", "/dev/ttyACM0"};
    UConfRS232AuxDialog dialog;
    // The worker asks for index 0, 1, 2 and so on until it gets false. The lambda runs on that
    // thread and refers to ports, which is declared before the dialog and so outlives it.
    dialog.m_probeSource.portName = [&](int index, CString& name) {
        if (index >= static_cast<int>(ports.size())) return false;
        name = ports[static_cast<size_t>(index)];
        return true;
    };
    dialog.m_probeSource.opens = [](const CString& name) { return name != "COM12"; };
    dialog.m_nComPort = 7;
    host.QueueDialog([&](platform::Dialog& d) {
        AwaitProbe(d);
        // Sorted as text.
        EXPECT_EQ(d.Controls().Entries(IDC_AVAILABLE_PORTS),
                  (std::vector<CString>{"/dev/ttyACM0", "COM12 *", "COM2"}));
        struct Case {
            const char* entry;
            const char* comShown;
        };
        // The order of the cases matters. The last entry has no COM number and leaves the field
        // alone, so it still shows the 2 taken from the entry before.
        for (const Case& c : {Case{"COM12 *", "12"}, Case{"COM2", "2"}, Case{"/dev/ttyACM0", "2"}}) {
            d.Select(IDC_AVAILABLE_PORTS, IndexOf(d, c.entry));
            EXPECT_EQ(d.Controls().GetText(IDC_AUX_COM), c.comShown) << c.entry;
        }
        d.Click(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_nComPort, 2);

    UConfRS232AuxDialog none;
    // False for the first index means no ports at all. The list stays empty and OK keeps the
    // number the dialog opened with.
    none.m_probeSource.portName = [](int, CString&) { return false; };
    none.m_nComPort = 9;
    host.QueueDialog([&](platform::Dialog& d) {
        AwaitProbe(d);
        EXPECT_TRUE(d.Controls().Entries(IDC_AVAILABLE_PORTS).empty());
        d.Click(IDOK);
    });
    ASSERT_EQ(none.DoModal(), IDOK);
    EXPECT_EQ(none.m_nComPort, 9);
}

TEST_F(PortProbeTest, ClosingTheDialogStopsTheProbeBeforeTheNextPort) {
    // Counted up by the worker while the test's thread reads it, hence atomic.
    std::atomic<int> asked{0};
    UConfRS232AuxDialog dialog;
    dialog.m_probeSource.portName = [&](int index, CString& name) {
        ++asked;
        name.Format("COM%d", index + 1);
        return true;  // ports without end
    };
    dialog.m_probeSource.opens = [](const CString&) {
        std::this_thread::sleep_for(1ms);
        return true;
    };
    dialog.m_nComPort = 1;
    host.QueueDialog([&](platform::Dialog& d) {
        // Waiting for three requests makes sure that Cancel arrives while the probe is under way;
        // the deadline only keeps a stuck worker from hanging the test.
        const auto hung = std::chrono::steady_clock::now() + 60s;
        while (asked < 3 && std::chrono::steady_clock::now() < hung) std::this_thread::sleep_for(1ms);
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_FALSE(dialog.ProbeRunning());
    const int atClose = asked;
    // A port takes about 1 ms here, so a worker still alive would ask for several more in this
    // time and change the count.
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(asked, atClose) << "the worker is gone with the dialog";
    // What the worker posted after the close never reaches a list.
    dialog.RunPosted();
}

}  // namespace
