// What the bus exchange needs of the run it serves, which the sequencer
// thread gives it: the step's data, the station's connections with their
// trace and the lines' state kept from run to run, the few turns of the run
// that an exchange brings about (a stop, a refusal, a lost reply), and what
// reached the devices.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>

#include "platform/mfc.h"

struct AppSettings;
class LineSync;
struct SerialPortConfig;
class SubModuleLink;

class ExchangeRun {
public:
    // ---- the step ----

    // The link object: the step's command lists, reply lists and counts.
    virtual SubModuleLink& Link() = 0;
    // The settings, with the records and handles of the serial ports.
    virtual AppSettings& Settings() = 0;
    // The step's channel (ChannelBits; 0: none) and its reply time-out in ms,
    // both chosen as the step was prepared.
    virtual int Channel() const = 0;
    virtual DWORD AnswerTimeout() const = 0;
    // Whether the step awaits a reply, as its sending found.
    virtual void SetAnswerExpected(bool expected) = 0;

    // ---- the station's connections, kept from run to run ----

    // The bus trace TvoDebug.txt; open only while a run writes it.
    virtual std::ofstream& Trace() = 0;
    // Whether a line is in step (BusExchange.h: kMestorSerialLine, or a GPIB
    // device of the settings by index).
    virtual LineSync& Line(int index) = 0;
    // A GPIB device of the settings (0 the Mestor, 1 to 10 the auxiliary
    // ports) whose write failed, with its name, address and the driver's
    // reason (error, and the write's status word).
    virtual std::string GpibDeviceFailure(int port, int32_t error, int32_t status) const = 0;
    // An auxiliary GPIB port (1 to 10) switched off: its number, its
    // instrument's address and where it is switched on again.
    virtual std::string AuxGpibPortOff(int port) const = 0;
    // Opens one serial port; a failure leaves its reason for SerialOpenMessage.
    virtual bool OpenSerialPort(SerialPortConfig* port) = 0;
    // Probes the system's serial ports for the auxiliary device; true when
    // found (the port is then open).
    virtual bool SearchAuxSerialPort() = 0;
    // The message of the auxiliary serial port that could not be opened,
    // with the port and the reason when one is known, and where a station
    // without its instrument switches the port off.
    virtual std::string AuxSerialOpenMessage() const = 0;
    // The device of serial port COM<comNumber>.
    virtual CString SerialDevicePath(int comNumber) const = 0;

    // ---- the run ----

    // A Stop was given and the run is stopping.
    virtual bool StopRequested() const = 0;
    // The run is stopping or already over.
    virtual bool Ending() const = 0;
    // Stops the run with the message, which the run completes with the
    // sentence that the DUT was not recorded.
    virtual void StopRun(const CString& message) = 0;
    // Refuses the step's item as an item refuses (the reason becomes its
    // failure note), under the run data lock.
    virtual void RefuseStep(const CString& reason) = 0;
    // The step's reply is lost (BusExchange::Loss says how): the loop's
    // next pass handles it, and the step is not evaluated.
    virtual void OnReplyLost() = 0;
    // The step's commands went out to its device (not in demo mode): the
    // first `taken` of them were written, the others not.
    virtual void StepWritten(int taken) = 0;
    // The device of the step's channel answered the query that brings its
    // line back in step: it has done everything written to it before.
    virtual void LineAnswered() = 0;

protected:
    ~ExchangeRun() = default;
};
