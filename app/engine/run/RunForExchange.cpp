// The run as the bus exchange sees it (app/engine/exchange/ExchangeRun.h):
// the step's data, the station's connections and the run's state, all kept
// by the application object, and the turns of the run an exchange brings
// about.
#include <mutex>

#include "app/engine/exchange/StepChannel.h"
#include "app/engine/run/SequencerThread.h"
#include "app/engine/run/RunModel.h"
#include "kitbase/Refusal.h"

AppSettings& SequencerThread::Settings() { return *m_app.m_pSettings; }

int SequencerThread::Channel() const { return m_app.m_nActiveChannel; }

DWORD SequencerThread::AnswerTimeout() const { return m_app.m_dwAnswerTimeout; }

void SequencerThread::SetAnswerExpected(bool expected) { m_app.m_bAnswerExpected = expected ? 1 : 0; }

std::ofstream& SequencerThread::Trace() { return m_app.m_DebugLog; }

LineSync& SequencerThread::Line(int index) { return m_app.m_LineSync[index]; }

std::string SequencerThread::GpibDeviceFailure(int port, int32_t error, int32_t status) const {
    return m_app.GpibDeviceFailure(port, error, status);
}

std::string SequencerThread::AuxGpibPortOff(int port) const { return m_app.AuxGpibPortOff(port); }

bool SequencerThread::OpenSerialPort(SerialPortConfig* port) { return m_app.OpenSerialPort(port); }

bool SequencerThread::SearchAuxSerialPort() { return m_app.SearchAuxSerialPort(); }

std::string SequencerThread::AuxSerialOpenMessage() const { return m_app.AuxSerialOpenMessage(); }

CString SequencerThread::SerialDevicePath(int comNumber) const { return m_app.GetSerialDevicePath(comNumber); }

bool SequencerThread::StopRequested() const { return m_app.m_nRunStatus == RUN_STOP_REQUEST; }

bool SequencerThread::Ending() const {
    const int status = m_app.m_nRunStatus;
    return status == RUN_STOP_REQUEST || status == RUN_IDLE;
}

void SequencerThread::StopRun(const CString& message) {
    StopByItself();
    ShowRunEnded(message);
}

// As the item's own refusal: its reason becomes the item's failure note. In
// the item's closing, the reason is why the device of the step may still
// hold what the item changed there.
void SequencerThread::RefuseStep(const CString& reason) {
    std::lock_guard<RunDataLock> lock(m_app.m_RunLock);
    kitbase::RefuseRun(Link(), reason);
    TakeFailureNote();
    m_evaluation.PutBack().NoteCause(reason);
}

void SequencerThread::OnReplyLost() { m_app.m_nEngineState = SEQ_TIMEOUT; }

void SequencerThread::StepWritten(int taken) {
    m_evaluation.PutBack().Written(Link(), DeviceOn(m_app.m_nActiveChannel), taken);
}

void SequencerThread::LineAnswered() {
    m_evaluation.PutBack().LineAnswered(Link(), DeviceOn(m_app.m_nActiveChannel));
}
