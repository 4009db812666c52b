// Instrument connections: the trace file, the Mestor on GPIB or its serial
// port, the auxiliary GPIB devices and the auxiliary serial device, opened
// for a run and closed at its end; opening, probing and listing serial ports.
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <filesystem>
#include <map>
#include <set>
#include <thread>

#include "app/engine/bus/BusChannels.h"
#include "app/engine/bus/ConnectionStringIds.h"
#include "app/engine/bus/GpibErrorText.h"
#include "app/engine/bus/GpibFunctions.h"
#include "app/engine/settings/SettingsKeys.h"
#include "app/engine/settings/SettingsStrings.h"
#include "app/engine/app/TelvanoApp.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "platform/runhost.h"
#include "platform/strtable.h"
#include "platform/serialport.h"

using namespace connstr;

namespace {

// GPIB option that lets a board send local lockout (set on board 0).
constexpr int32_t kGpibOptionLocalLockout = 0x17;

void ShowConnectionText(const std::string& text) { platform::MessageBox(text, "Telvano", platform::MB_OK); }

UINT AuxGpibInitMessage(int port) {
    if (port == 1) return IDS_GPIB_INIT_AUX1;
    if (port == 2) return IDS_GPIB_INIT_AUX2;
    return IDS_GPIB_INIT_AUX3 + static_cast<UINT>(port - 3);
}

CString ConnString(UINT id) { return platform::LoadString(platform::AppInstance(), id); }

// A GPIB device's address as the operator sets it: the primary address, and
// the secondary one behind a dot where there is one.
std::string GpibAddressText(const GpibDeviceConfig& d, int32_t primaryAddress) {
    std::string address = std::to_string(primaryAddress);
    if (d.m_nSecondaryAddress >= 0x60) address += "." + std::to_string(d.m_nSecondaryAddress - 0x60);
    return address;
}

// The configuration menu's entry of an auxiliary GPIB port (1 to 10).
CString AuxGpibPortMenu(int port) {
    return ConnString(port == 1   ? settingsstr::IDS_AUX_GPIB_PORT1
                      : port == 2 ? settingsstr::IDS_AUX_GPIB_PORT2
                                  : settingsstr::IDS_AUX_GPIB_PORT3 + static_cast<UINT>(port - 3));
}

// Where a station without the instrument of an auxiliary port switches the
// port off (menu, the port's entry of the configuration menu).
std::string SwitchOffText(const CString& menu) {
    CString where;
    where.Format(ConnString(IDS_AUX_SWITCH_OFF).c_str(), menu.c_str());
    return where.str();
}

// A GPIB device that failed: its name (unnamed, the one given), its address
// and the reason.
std::string GpibFailureDetail(const GpibDeviceConfig& d, int32_t primaryAddress, int32_t card, bool adapter,
                              int32_t error, const char* unnamed = "?", int32_t status = 0) {
    const std::string address = GpibAddressText(d, primaryAddress);
    const std::string reason = adapter ? GpibErrorText(card, error, status) : ConnString(IDS_GPIB_NO_ADAPTER).str();
    CString detail;
    detail.Format(ConnString(IDS_GPIB_DEVICE_FAILED).c_str(), d.m_szName[0] ? d.m_szName : unnamed, address.c_str(),
                  reason.c_str());
    return detail.str();
}

// The opening error of a GPIB device with the device's name, its address and
// the reason; an auxiliary port (1 to 10) also says where it is switched
// off, for a station that has no such instrument, and that the items using
// it as their generator cannot test then.
std::string GpibOpenMessage(UINT id, const GpibDeviceConfig& d, int32_t primaryAddress, int32_t card, bool adapter,
                            int32_t error, int port) {
    std::string message = ConnString(id).str() + "\n" + GpibFailureDetail(d, primaryAddress, card, adapter, error);
    if (port >= 1) {
        message += "\n" + SwitchOffText(AuxGpibPortMenu(port));
        if (d.m_szName[0]) {
            CString users;
            users.Format(ConnString(IDS_GPIB_AUX_NEEDED_BY).c_str(), d.m_szName);
            message += "\n" + users.str();
        }
    }
    return message;
}

uint16_t BusAddress(const GpibDeviceConfig& d) {
    return static_cast<uint16_t>(d.m_nPrimaryAddress + (d.m_nSecondaryAddress << 8));
}

// The mode text of a port record, as the MODE command reads it.
std::string ModeText(const SerialPortConfig& r) {
    char text[64];
    const char* parity = r.m_nParity == 1 ? "E," : r.m_nParity == 2 ? "O," : r.m_nParity == 3 ? "M," : "N,";
    const char* data = r.m_nDataBits == 5 ? "5," : r.m_nDataBits == 6 ? "6," : r.m_nDataBits == 7 ? "7," : "8,";
    const char* stop = (r.m_nStopBits == 2 || r.m_nStopBits == 20) ? "2" : r.m_nStopBits == 15 ? "1.5" : "1";
    const char* handshake = r.m_nProtocol == 1 ? ",x" : r.m_nProtocol == 2 ? ",p" : "";
    std::snprintf(text, sizeof text, "%lu,%s%s%s%s", static_cast<unsigned long>(r.m_nBaudrate), parity, data, stop,
                  handshake);
    return text;
}

void ClosePort(SerialPortConfig& r) {
    delete r.m_hPort;
    r.m_hPort = nullptr;
}

void WaitMs(int32_t ms) {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

std::string CanonicalPath(const std::string& path) {
    std::error_code ec;
    auto p = std::filesystem::weakly_canonical(path, ec);
    return ec ? path : p.string();
}

}  // namespace

void CTelvanoApp::OpenConnections() {
    AppSettings& s = *m_pSettings;
    if (s.m_bDemo) return;

    if (s.m_bDebug) {
        if (m_DebugLog.is_open()) m_DebugLog.close();
        m_DebugLog.clear();
        m_DebugLog.open(platform::ResolvePath(AppFilePath("TvoDebug.txt").str()),
                        std::ios::out | std::ios::binary | std::ios::trunc);
    }

    uint16_t addresses[kGpibDeviceCount + 1];
    int count = 0;
    if (s.m_bIeee488Active) addresses[count++] = BusAddress(s.m_GpibDevice[0]);
    for (int n = 1; n < kGpibDeviceCount; ++n)
        if (s.m_GpibDevice[n].m_bEnable) addresses[count++] = BusAddress(s.m_GpibDevice[n]);
    addresses[count] = 0xFFFF;
    const bool gpib = g_Gpib.Usable();
    if (count > 0 && (s.m_dwOptions & OPT_LOCAL_LOCKOUT) && gpib) {
        g_Gpib.SendIFC(s.m_nNIBoardIndex, s.m_szSiclInterface);
        g_Gpib.SetRWLS(s.m_nNIBoardIndex, addresses, s.m_szSiclInterface);
    }

    int32_t error = 0;  // the driver's error number of the last device that failed
    auto openGpib = [&](GpibDeviceConfig& d) {
        if (d.m_nDevice >= 0) {  // left open: never two descriptors for one device
            g_Gpib.ibonl(d.m_nDevice, 0);
            d.m_nDevice = -1;
        }
        d.m_nDevice = g_Gpib.ibdev(s.m_nNIBoardIndex, d.m_nPrimaryAddress, d.m_nSecondaryAddress, d.m_nTimeout,
                                      d.m_nEotMode, d.m_nEosChar, s.m_szSiclInterface);
        if (!(g_Gpib.ThreadIbsta() & GPIB_STATUS_ERROR)) return true;
        error = g_Gpib.ThreadIberr();
        return false;
    };
    auto failed = [&](UINT id, int port) {
        m_nRunStatus = RUN_CONNECTION_ERROR;
        const GpibDeviceConfig& d = s.m_GpibDevice[port];
        ShowConnectionText(
            GpibOpenMessage(id, d, d.m_nPrimaryAddress, s.m_nInstalledGpibCard, gpib, error, port));
    };

    if (s.m_bIeee488Active) {
        if (!gpib || !openGpib(s.m_GpibDevice[0])) failed(IDS_GPIB_INIT_MESTOR, 0);
    } else if (!OpenSerialPort(&s.m_Remote)) {
        m_nRunStatus = RUN_CONNECTION_ERROR;
        ShowConnectionText(SerialOpenMessage(IDS_SERIAL_INIT_MESTOR));
    }

    for (int n = 1; n < kGpibDeviceCount; ++n) {
        if (!s.m_GpibDevice[n].m_bEnable) continue;
        bool opened = gpib;
        if (opened) {
            g_Gpib.ibconfig(0, kGpibOptionLocalLockout, 1);
            opened = openGpib(s.m_GpibDevice[n]);
        }
        if (!opened) failed(AuxGpibInitMessage(n), n);
    }

    if (!(s.m_dwOptions & OPT_AUX_OPEN_ON_USE) && s.m_AuxSerial.m_bEnable) {
        bool opened = (s.m_dwOptions & OPT_AUX_SEARCH) ? SearchAuxSerialPort() : OpenSerialPort(&s.m_AuxSerial);
        if (!opened) {
            m_nRunStatus = RUN_CONNECTION_ERROR;
            ShowConnectionText(AuxSerialOpenMessage());
        }
    }
}

void CTelvanoApp::CloseConnections() {
    AppSettings& s = *m_pSettings;
    SerialPortConfig& aux = s.m_AuxSerial;
    if (aux.m_hPort && (aux.m_nTermination == TERMINATION_MODEM || aux.m_nTermination == TERMINATION_HCI))
        aux.m_hPort->SetTimeouts(aux.m_SavedTimeouts);
    ClosePort(aux);
    ClosePort(s.m_Remote);
    for (int n = 1; n <= kGpibDeviceCount; ++n) {
        GpibDeviceConfig& d = s.m_GpibDevice[n % kGpibDeviceCount];  // 1 to 10, then the Mestor
        if (d.m_nDevice < 0) continue;
        if (g_Gpib.Usable()) g_Gpib.ibonl(d.m_nDevice, 0);
        d.m_nDevice = -1;
    }
    if (m_DebugLog.is_open()) m_DebugLog.close();
}

bool CTelvanoApp::OpenSerialPort(SerialPortConfig* r) {
    AppSettings& s = *m_pSettings;
    if ((s.m_dwOptions & OPT_AUX_OPEN_ON_USE) && !(s.m_dwOptions & OPT_AUX_SEARCH)) {
        // Give a port that appears late (a USB adapter) the search delay to
        // show up; go on as soon as it is listed.
        const std::string wanted = "COM" + std::to_string(r->m_nPort);
        const DWORD start = platform::GetTickCount();
        for (;;) {
            bool listed = false;
            char name[256];
            for (int i = 0; !listed && GetSerialPortName(name, sizeof name, i); ++i) listed = wanted == name;
            if (listed || platform::GetTickCount() - start >= static_cast<DWORD>(std::max(s.m_nAuxSearchDelay, 0)))
                break;
            WaitMs(50);
        }
    }

    ClosePort(*r);  // a port left open is never opened twice
    m_strSerialOpenError.clear();
    const CString path = GetSerialDevicePath(r->m_nPort);
    const std::string device = path.IsEmpty() ? std::string() : platform::NativePath(path.str());
    // The operator finds the port by its COM number and its device.
    auto fail = [&](std::string why) {
        const std::string own = device + ": ";
        if (why.compare(0, own.size(), own) == 0) why.erase(0, own.size());
        m_strSerialOpenError = "COM" + std::to_string(r->m_nPort) + (device.empty() ? "" : " (" + device + ")") +
                               ": " + why;
        return false;
    };
    if (device.empty()) return fail("no device for this number");
    if (r->m_nBaudrate == 0) return fail("no baud rate set");
    std::string error;
    std::unique_ptr<platform::SerialPort> port = platform::SerialPort::Open(device, &error);
    if (!port) return fail(error);

    if (r->m_nTermination == TERMINATION_MODEM || r->m_nTermination == TERMINATION_HCI) {
        r->m_SavedTimeouts = port->GetTimeouts();
        const DWORD perByte = static_cast<DWORD>(20000.0 / r->m_nBaudrate + 1.0);
        r->m_Timeouts.readInterval = perByte;
        r->m_Timeouts.readTotalMultiplier = perByte;
        r->m_Timeouts.readTotalConstant = perByte;
        r->m_Timeouts.writeTotalConstant = static_cast<DWORD>(r->m_nTimeout) * 1000u;
        r->m_Timeouts.writeTotalMultiplier = 1000;
        port->SetTimeouts(r->m_Timeouts);
    }
    if (!port->GetMode(&r->m_Dcb)) return fail(std::strerror(errno));
    if (!platform::ApplyModeText(ModeText(*r).c_str(), &r->m_Dcb)) return fail("mode " + ModeText(*r) + " not accepted");
    r->m_Dcb.eventChar = r->m_nTermination == 0 ? 0 : r->m_nTermination == 13 ? '\r' : '\n';
    r->m_Dcb.dtrOn = true;
    if (!port->SetMode(r->m_Dcb, &error)) return fail(error);
    port->SetInputQueueSize(4096);
    port->ClearError(nullptr, nullptr);
    port->Purge(platform::PURGE_TXCLEAR | platform::PURGE_RXCLEAR);
    r->m_hPort = port.release();
    return true;
}

std::string CTelvanoApp::SerialOpenMessage(UINT id) const {
    std::string text = platform::LoadString(platform::AppInstance(), id).str();
    if (!m_strSerialOpenError.empty()) text += "\n" + m_strSerialOpenError;
    return text;
}

std::string CTelvanoApp::AuxSerialOpenMessage() const {
    return SerialOpenMessage(IDS_SERIAL_INIT_AUX) + "\n" + SwitchOffText(ConnString(settingsstr::IDS_AUX_RS232_PORT));
}

bool CTelvanoApp::SearchAuxSerialPort() {
    AppSettings& s = *m_pSettings;
    SerialPortConfig& aux = s.m_AuxSerial;
    if (s.m_dwOptions & OPT_AUX_OPEN_ON_USE) WaitMs(s.m_nAuxSearchDelay);
    ClosePort(aux);
    char name[256];
    for (int index = 0; GetSerialPortName(name, sizeof name, index); ++index) {
        int number = 0;
        if (std::strncmp(name, "COM", 3) == 0) number = static_cast<int>(std::strtol(name + 3, nullptr, 10));
        // The Mestor's own port is never probed.
        if (!s.m_bIeee488Active && number == s.m_Remote.m_nPort) continue;
        aux.m_nPort = static_cast<WORD>(number);
        if (!OpenSerialPort(&aux)) continue;

        platform::SerialPort& port = *aux.m_hPort;
        port.Purge(platform::PURGE_TXCLEAR | platform::PURGE_RXCLEAR);
        DWORD written = 0;
        port.Write("AT\r", 3, &written, std::max<DWORD>(port.WriteTimeoutFor(3), 1000));
        // The answer is read with the short time-outs of a modem-like port,
        // whatever the port's reply form.
        const platform::CommTimeouts own = port.GetTimeouts();
        platform::CommTimeouts probe = own;
        probe.readInterval = probe.readTotalMultiplier = probe.readTotalConstant =
            static_cast<DWORD>(20000.0 / aux.m_nBaudrate + 1.0);
        port.SetTimeouts(probe);
        char answer[81] = {};
        DWORD got = 0;
        port.Read(answer, 80, &got);
        port.SetTimeouts(own);
        if (memmem(answer, got, "AT\r", 3)) return true;
        ClosePort(aux);
    }
    m_strSerialOpenError.clear();  // no one port to name
    return false;
}

bool CTelvanoApp::GetSerialPortName(char* name, int size, int index) {
    if (!name || size <= 0 || index < 0) return false;
    // The COM numbers that can name a device: those of the port map, and
    // the default numbers of the system's ttyS devices.
    std::set<int> numbers;
    platform::ProfileFile settings(platform::ResolvePath(AppFilePath("Telvano.ini").str()));
    settings.Load();
    for (const std::string& key : settings.KeyNames(kSerialDeviceSection))
        if (key.size() > 3 && strncasecmp(key.c_str(), "COM", 3) == 0) numbers.insert(std::atoi(key.c_str() + 3));
    for (const std::string& device : platform::ListSerialPorts()) {
        const std::string base = std::filesystem::path(device).filename().string();
        if (base.rfind("ttyS", 0) == 0) numbers.insert(std::atoi(base.c_str() + 4) + 1);
    }
    std::vector<std::string> configured;
    std::map<std::string, int> numberOf;
    for (int n : numbers) {
        if (n < 1) continue;
        std::string path = platform::NativePath(GetSerialDevicePath(n).str());
        configured.push_back(path);
        numberOf.emplace(CanonicalPath(path), n);  // the lowest number of a device wins
    }
    const std::vector<std::string> ports = platform::ListSerialPorts(configured);
    if (index >= static_cast<int>(ports.size())) return false;
    const std::string& device = ports[static_cast<size_t>(index)];
    auto it = numberOf.find(CanonicalPath(device));
    const std::string text = it != numberOf.end() ? "COM" + std::to_string(it->second) : device;
    if (static_cast<int>(text.size()) + 1 > size) return false;
    std::memcpy(name, text.c_str(), text.size() + 1);
    return true;
}

bool CTelvanoApp::ReopenInstrument(int primaryAddress) {
    AppSettings& s = *m_pSettings;
    if (s.m_bDemo) return true;
    if (!s.m_bIeee488Active) return false;
    GpibDeviceConfig& d = s.m_GpibDevice[0];
    const bool adapter = g_Gpib.Usable();
    bool opened = adapter;
    int32_t error = 0;
    if (opened) {
        if (d.m_nDevice >= 0) g_Gpib.ibonl(d.m_nDevice, 0);
        d.m_nDevice = g_Gpib.ibdev(s.m_nNIBoardIndex, primaryAddress, d.m_nSecondaryAddress, d.m_nTimeout,
                                      d.m_nEotMode, d.m_nEosChar, s.m_szSiclInterface);
        opened = !(g_Gpib.ThreadIbsta() & GPIB_STATUS_ERROR);
        if (!opened) error = g_Gpib.ThreadIberr();
    }
    if (!opened) {
        m_nRunStatus = RUN_CONNECTION_ERROR;
        ShowConnectionText(
            GpibOpenMessage(IDS_GPIB_INIT_MESTOR, d, primaryAddress, s.m_nInstalledGpibCard, adapter, error, 0));
        return false;
    }
    return true;
}

std::string CTelvanoApp::GpibDeviceFailure(int port, int32_t error, int32_t status) const {
    const GpibDeviceConfig& d = m_pSettings->m_GpibDevice[port];
    return GpibFailureDetail(d, d.m_nPrimaryAddress, m_pSettings->m_nInstalledGpibCard, g_Gpib.Usable(), error,
                             port == 0 ? "Mestor" : "?", status);
}

std::string CTelvanoApp::AuxGpibPortOff(int port) const {
    const GpibDeviceConfig& d = m_pSettings->m_GpibDevice[port];
    CString text;
    text.Format(ConnString(IDS_AUX_GPIB_OFF).c_str(), port, GpibAddressText(d, d.m_nPrimaryAddress).c_str(),
                AuxGpibPortMenu(port).c_str());
    return text.str();
}

WORD CTelvanoApp::GetInstrumentAddress() { return m_pSettings->m_GpibDevice[0].m_nPrimaryAddress; }
