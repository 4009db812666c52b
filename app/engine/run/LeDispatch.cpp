// The LE device dispatch: serves the request that a low-energy test item
// posted into the link object's mailbox, once per step, before the step's
// commands are sent, in the way the current LE configuration says: a prompt
// to the operator, configuration commands for the Mestor's serial interface
// (over COM or over USB), or an external program.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "app/engine/settings/AppSettings.h"
#include "app/engine/run/RunStrings.h"
#include "app/engine/run/SequencerThread.h"
#include "app/engine/run/RunModel.h"
#include "kitbase/SubModuleLink.h"
#include "platform/process.h"
#include "platform/runhost.h"
#include "platform/strtable.h"

namespace {

enum LeControlMode : int {
    LE_MODE_OPERATOR = 0,
    LE_MODE_MESTOR_COM = 1,
    LE_MODE_MESTOR_USB = 2,
    LE_MODE_PROGRAM = 3,
};

constexpr char kDefaultPacketsSearch[] = "le_test_end success num_packets:";
// The count follows the search text; at most this many characters of it.
constexpr size_t kPacketCountChars = 7;

// The request as posted, copied out of the mailbox.
struct LeRequestData {
    int code;
    int channel;
    int pattern;
    int length;
};

CString AppString(UINT id) { return platform::LoadString(platform::AppInstance(), id); }

// Appends the Mestor's serial-interface settings of one configuration; false
// when a value has no command (the other rows are still added).
bool AppendMestorConfiguration(const LEDeviceConfigs& le, int cfg, int state, CStringArray& commands) {
    static const char* const kProtocol[] = {"%i;CONF:COMM:SER:DUTP HCI", "%i;CONF:COMM:SER:DUTP TWO"};
    static const char* const kBaud[] = {
        "%i;CONF:COMM:SER:BAUD 110",   "%i;CONF:COMM:SER:BAUD 300",   "%i;CONF:COMM:SER:BAUD 600",
        "%i;CONF:COMM:SER:BAUD 1200",  "%i;CONF:COMM:SER:BAUD 2400",  "%i;CONF:COMM:SER:BAUD 4800",
        "%i;CONF:COMM:SER:BAUD 9600",  "%i;CONF:COMM:SER:BAUD 19200", "%i;CONF:COMM:SER:BAUD 38400",
        "%i;CONF:COMM:SER:BAUD 57600", "%i;CONF:COMM:SER:BAUD 115200"};
    static const char* const kBits[] = {"%i;CONF:COMM:SER:BITS 7", "%i;CONF:COMM:SER:BITS 8"};
    static const char* const kStop[] = {"%i;CONF:COMM:SER:STOP 1", "%i;CONF:COMM:SER:STOP 2"};
    static const char* const kParity[] = {"%i;CONF:COMM:SER:PAR NONE", "%i;CONF:COMM:SER:PAR EVEN",
                                          "%i;CONF:COMM:SER:PAR ODD"};
    static const char* const kFlow[] = {"%i;CONF:COMM:SER:TRAN:PACE XON", "%i;CONF:COMM:SER:TRAN:PACE ACK",
                                        "%i;CONF:COMM:SER:TRAN:PACE NONE"};
    bool ok = true;
    auto row = [&](const char* const* table, int count, int value) {
        if (value < 0 || value >= count) {
            ok = false;
            return;
        }
        CString command;
        command.Format(table[value], state);
        commands.Add(command);
    };
    row(kProtocol, 2, le.m_nProtocol[cfg]);
    row(kBaud, 11, le.m_nBaudRate[cfg]);
    row(kBits, 2, le.m_nBits[cfg]);
    row(kStop, 2, le.m_nStopBits[cfg]);
    row(kParity, 3, le.m_nParity[cfg]);
    row(kFlow, 3, le.m_nFlowControl[cfg]);
    CString command;
    if (le.m_bResetEut[cfg] == 0) {
        command.Format("%i;CONF:COMM:SER:HCIR OFF", state);
        commands.Add(command);
    }
    command.Format("%i;PROC:SIGN:ACT TEST;*OPC?", state);
    commands.Add(command);
    return ok;
}

void AppendUsbConfiguration(const LEDeviceConfigs& le, int cfg, int state, CStringArray& commands) {
    static const char* const kFixed[] = {"%i;CONF:COMM:SER:DUTP HCI", "%i;CONF:COMM:SER:BAUD 9600",
                                         "%i;CONF:COMM:SER:BITS 8",   "%i;CONF:COMM:SER:STOP 1",
                                         "%i;CONF:COMM:SER:PAR NONE", "%i;CONF:COMM:SER:TRAN:PACE XON"};
    CString command;
    for (const char* format : kFixed) {
        command.Format(format, state);
        commands.Add(command);
    }
    if (le.m_bResetEutKuvo[cfg] == 0) {
        command.Format("%i;CONF:COMM:SER:HCIR OFF", state);
        commands.Add(command);
    }
    command.Format("%i;PROC:SIGN:ACT TEST;*OPC?", state);
    commands.Add(command);
}

void ReplaceAll(std::string& word, const std::string& placeholder, int value) {
    const std::string number = std::to_string(value);
    for (size_t at = word.find(placeholder); at != std::string::npos;
         at = word.find(placeholder, at + number.size()))
        word.replace(at, placeholder.size(), number);
}

// The program's words: the template split into words first, then the
// placeholders replaced by numbers, so no value can add or change a word.
std::vector<std::string> ProgramWords(const char* templ, const LeRequestData& request) {
    std::vector<std::string> words = platform::SplitCommandLine(templ);
    for (std::string& word : words) {
        if (request.code == LE_REQ_RECEIVER_TEST || request.code == LE_REQ_TRANSMITTER_TEST)
            ReplaceAll(word, "<ch>", request.channel);
        if (request.code == LE_REQ_TRANSMITTER_TEST) {
            ReplaceAll(word, "<pattern>", request.pattern);
            ReplaceAll(word, "<length>", request.length);
        }
    }
    return words;
}

CString JoinWords(const std::vector<std::string>& words) {
    CString line;
    for (size_t i = 0; i < words.size(); ++i) {
        if (i) line += ' ';
        line += words[i].c_str();
    }
    return line;
}

// The packet count as the items read it: a text starting with the digit 0
// (hexadecimal with 0x, or zero) as it stands; any other as a decimal number
// written as lower-case hexadecimal digits.
CString PacketCountText(const char* count) {
    std::string token;
    for (const char* p = count; *p && static_cast<unsigned char>(*p) > 32 && token.size() < kPacketCountChars; ++p)
        token += *p;
    if (!token.empty() && token[0] == '0') return CString(token);
    const int32_t value = static_cast<int32_t>(std::strtol(token.c_str(), nullptr, 10));
    CString text;
    text.Format("%x", static_cast<uint32_t>(value));
    return text;
}

}  // namespace

const char* SequencerThread::SkipBlanks(const char* text) {
    while (*text >= 1 && static_cast<unsigned char>(*text) <= 32) ++text;
    return text;
}

bool SequencerThread::DispatchLowEnergy() {
    SubModuleLink& link = Link();
    const AppSettings& settings = *m_app.m_pSettings;
    LeRequestData request{};
    int state = 0;
    {
        std::lock_guard<RunDataLock> lock(m_app.m_RunLock);
        if (!link.m_bLeRequestPending) return true;
        request = {link.m_nLeRequest, link.m_nLeChannel, link.m_nLePattern, link.m_nLeLength};
        state = link.m_nInstrumentState;
    }
    const int cfg = settings.m_nLECurrentConfig;
    if (cfg < 0 || cfg >= kLEConfigCount) return true;
    const LEDeviceConfigs& le = settings.m_LEConfig;

    switch (le.m_nControlMode[cfg]) {
        case LE_MODE_OPERATOR: {
            CString text;
            switch (request.code) {
                case LE_REQ_TEST_END:
                    text = AppString(runstr::IDS_LE_PROMPT_END);
                    break;
                case LE_REQ_RECEIVER_TEST:
                    text.Format(AppString(runstr::IDS_LE_PROMPT_RX), request.channel);
                    break;
                case LE_REQ_TRANSMITTER_TEST: {
                    CString pattern;
                    link.BTLEPatternToText(request.pattern, pattern);
                    text.Format(AppString(runstr::IDS_LE_PROMPT_TX), request.channel, pattern.c_str(),
                                request.length);
                    break;
                }
                case LE_REQ_OPEN_DEVICE:
                case LE_REQ_CLOSE_DEVICE:
                    return true;
                default:
                    return false;
            }
            platform::MessageBox(text.str());
            return true;
        }
        case LE_MODE_MESTOR_COM: {
            std::lock_guard<RunDataLock> lock(m_app.m_RunLock);
            bool ok = true;
            if (request.code == LE_REQ_OPEN_DEVICE)
                ok = AppendMestorConfiguration(le, cfg, state, link.m_saTesterCommands);
            link.m_bLeRequestPending = 0;
            return ok;
        }
        case LE_MODE_MESTOR_USB: {
            std::lock_guard<RunDataLock> lock(m_app.m_RunLock);
            if (request.code == LE_REQ_OPEN_DEVICE) AppendUsbConfiguration(le, cfg, state, link.m_saTesterCommands);
            link.m_bLeRequestPending = 0;
            return true;
        }
        case LE_MODE_PROGRAM:
            break;
        default:
            return true;
    }

    const char* templ = nullptr;
    switch (request.code) {
        case LE_REQ_TEST_END: templ = le.m_szTestEndCommand[cfg]; break;
        case LE_REQ_RECEIVER_TEST: templ = le.m_szRxTestCommand[cfg]; break;
        case LE_REQ_TRANSMITTER_TEST: templ = le.m_szTxTestCommand[cfg]; break;
        default: return true;
    }
    platform::ProcessSpec launch;
    launch.argv = ProgramWords(templ, request);
    launch.workingDirectory = le.m_szDirectory[cfg];
    const bool readOutput = request.code == LE_REQ_TEST_END;
    if (readOutput) {
        // The end of the test mode is waited for twice as long, then the
        // program is ended; the others may go on running.
        launch.captureOutput = true;
        launch.outputLimit = 4096;
        launch.waitMs = 2 * m_dwLeProgramWaitMs;
        launch.killOnTimeout = true;
    } else {
        launch.waitMs = m_dwLeProgramWaitMs;
    }
    const platform::ProcessOutcome outcome = platform::RunProcess(launch);
    if (outcome.pipeError) platform::MessageBox("Stdout pipe creation error!", "");
    if (!outcome.started) {
        CString text;
        text.Format(AppString(runstr::IDS_LE_PROGRAM_FAILED), JoinWords(launch.argv).c_str(), le.m_szDirectory[cfg]);
        StopByItself();
        ShowRunEnded(text);
        return true;
    }
    if (!readOutput) return true;
    if (outcome.readError) {
        platform::MessageBox("ReadFile error!", "");
        return true;
    }
    const char* search = le.m_bSpActivate[cfg] && le.m_szPacketsSearch[cfg][0] ? le.m_szPacketsSearch[cfg]
                                                                               : kDefaultPacketsSearch;
    // The output is searched as a text: up to its first zero byte.
    const std::string output(outcome.output.c_str());
    const size_t found = output.find(search);
    if (found == std::string::npos) return true;
    const CString count = PacketCountText(SkipBlanks(output.c_str() + found + std::strlen(search)));
    std::lock_guard<RunDataLock> lock(m_app.m_RunLock);
    link.m_saLeReplies.Add(count);
    link.m_nLeReplyCount += 1;
    return true;
}
