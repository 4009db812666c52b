/*
 * Walks the serial ports on a worker thread and reports them through callbacks; the port source is
 * passed in, so the walk itself needs no application object. The thread starts in the
 * constructor's body, after the callbacks and flags it reads are set. Probe asks for the list to
 * be emptied once, then reports port after port until the names run out or Stop raises the flag.
 */
#include "app/dialogs/ports/TestCommThread.h"

#include <cctype>
#include <cstdlib>

#include "app/engine/app/TelvanoApp.h"
#include "platform/paths.h"
#include "platform/serialport.h"

PortProbeSource AppPortSource(CTelvanoApp& app) {
    PortProbeSource source;
    source.portName = [&app](int index, CString& name) {
        char text[260] = {};
        if (!app.GetSerialPortName(text, sizeof text, index)) return false;
        name = text;
        return true;
    };
    source.opens = [&app](const CString& name) {
        // "COMn" is the device the settings map it to; any other name is a device path.
        std::string path = name.str();
        // "COM3" passes and atoi reads 3 from behind the prefix; "COMX" fails the digit test and
        // is opened as a path just as it stands.
        if (name.GetLength() > 3 && name.Left(3) == "COM" && std::isdigit(static_cast<unsigned char>(name[3])))
            path = platform::NativePath(app.GetSerialDevicePath(std::atoi(name.c_str() + 3)).str());
        return platform::SerialPort::Open(path) != nullptr;
    };
    return source;
}

TestCommThread::TestCommThread(PortProbeSource source, std::function<void()> reset,
                               std::function<void(const CString&)> found)
    : m_source(std::move(source)), m_reset(std::move(reset)), m_found(std::move(found)) {
    m_thread = std::thread([this] { Probe(); });
}

TestCommThread::~TestCommThread() { Stop(); }

void TestCommThread::Stop() {
    m_bStop.store(true);
    // After the first join the thread is no longer joinable, so the destructor's Stop following an
    // explicit one does nothing more.
    if (m_thread.joinable()) m_thread.join();
}

void TestCommThread::Probe() {
    if (m_reset) m_reset();
    CString name;
    for (int index = 0; !m_bStop.load() && m_source.portName && m_source.portName(index, name); ++index) {
        const bool opens = m_source.opens && m_source.opens(name);
        if (m_bStop.load()) break;  // no entry after a stop
        m_found(opens ? name : name + " *");
    }
    m_bRunning.store(false);
}
