// The bus trace and its time stamps.
#include "app/engine/exchange/BusTrace.h"

#include <cstdio>
#include <fstream>

#include "app/engine/bus/BusChannels.h"
#include "app/engine/exchange/BusExchange.h"
#include "app/engine/exchange/ExchangeRun.h"
#include "kitbase/SubModuleLink.h"
#include "platform/clock.h"

namespace bustrace {

// Each tag opens with the ")" that closes the bracket Line() opens before the step number, so the
// two must change together. An unlisted channel gives an empty tag and leaves that bracket open.
const char* Tag(int channel, bool receive) {
    switch (channel) {
        case CHANNEL_MAIN_GPIB: return receive ? ") GPIB  - Mestor:  << " : ") GPIB  - Mestor:  >> ";
        case CHANNEL_MAIN_RS232: return receive ? ") RS232 - Mestor:  << " : ") RS232 - Mestor:  >> ";
        case CHANNEL_AUX1_GPIB: return receive ? ") GPIB  - AUX1: << " : ") GPIB  - AUX1: >> ";
        case CHANNEL_AUX2_GPIB: return receive ? ") GPIB  - AUX2: << " : ") GPIB  - AUX2: >> ";
        case CHANNEL_AUX_RS232: return receive ? ") RS232 - AUX:  << " : ") RS232 - AUX:  >> ";
        default: return "";
    }
}

// Builds one whole trace line: item 12, step 3, "*OPC?" sent on the main GPIB channel gives the
// stamp, then " - 12 (3) GPIB  - Mestor:  >> *OPC?". Control characters are written as escapes, so
// a reply with line ends inside it still takes a single line.
std::string Line(const char* stamp, int item, int step, int channel, bool receive, const char* prefix,
                 const std::string& text) {
    std::string line = stamp;
    line += " - " + std::to_string(item) + " (" + std::to_string(step) + Tag(channel, receive) + prefix;
    static const char kHex[] = "0123456789ABCDEF";
    for (char c : text) {
        // Without the unsigned cast, a byte from 0x80 up could be negative where char is signed:
        // it would fail the range test and index kHex out of bounds. As it is, such bytes pass
        // through unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F) {
            line += c;
            continue;
        }
        switch (c) {
            case '\n': line += "\\n"; break;
            case '\r': line += "\\r"; break;
            case '\t': line += "\\t"; break;
            default:
                // Two digits, high half first: 0x1B becomes "\x1B".
                line += "\\x";
                line += kHex[byte >> 4];
                line += kHex[byte & 0xF];
                break;
        }
    }
    line += "\r\n";
    return line;
}

std::string WithoutLineEnd(const char* reply) {
    std::string text = reply ? reply : "";
    // One "\n" and then one "\r" are taken off, in that order: "1\r\n" gives "1", but "1\n\r"
    // keeps its "\n".
    if (!text.empty() && text.back() == '\n') text.pop_back();
    if (!text.empty() && text.back() == '\r') text.pop_back();
    return text;
}

}  // namespace bustrace

namespace {

// c × 10^k / f without overflowing 64 bits for any counter reading.
int64_t Scaled(int64_t c, int64_t f, int64_t k) { return (c / f) * k + (c % f) * k / f; }

}  // namespace

// With later given, the time shown is that of later and the brackets hold the milliseconds since
// counter; without it, twelve blanks keep the column width. At 10,000,000 ticks a second, a
// counter of 36,615,000,000 reads 001:01:01.500.0.
void BusExchange::FormatTimeStamp(char* out, int64_t frequency, int64_t counter, const int64_t* later) {
    if (frequency <= 0 || counter < 0 || (later && *later < 0)) {
        // No usable counter: a stamp of the same width without figures.
        std::snprintf(out, TIME_STAMP_SIZE, later ? "---:--:--.---.- (%9s)" : "---:--:--.---.-            ",
                      "---");
        return;
    }
    const int64_t c = later ? *later : counter;
    const int64_t t = Scaled(c, frequency, 10'000);  // tenths of a millisecond
    const int tenth = static_cast<int>(t % 10);
    const int ms = static_cast<int>((t / 10) % 1000);
    const int64_t s = c / frequency;
    const int hours = static_cast<int>(s / 3600);
    const int minutes = static_cast<int>((s % 3600) / 60);
    const int seconds = static_cast<int>((s % 3600) % 60);
    if (!later) {
        std::snprintf(out, TIME_STAMP_SIZE, "%03i:%02i:%02i.%03i.%i            ", hours, minutes, seconds, ms, tenth);
        return;
    }
    // Scaled to whole hundredths of a millisecond first, so the delay is cut, not rounded: 12,345
    // ticks at 10 MHz give 123, shown as 1.23.
    const double delayMs = static_cast<double>(Scaled(*later - counter, frequency, 100'000)) / 100.0;
    std::snprintf(out, TIME_STAMP_SIZE, "%03i:%02i:%02i.%03i.%i (%9.2f)", hours, minutes, seconds, ms, tenth, delayMs);
}

// Keeps its own counter fields, so a call from ByteDelay() leaves the step's send stamp alone. The
// result wraps at 32 bits, which ByteDelay()'s unsigned subtraction tolerates.
DWORD BusExchange::GetMillisecondCounter() {
    if (!platform::QueryPerformanceCounter(&m_liClockCounter) ||
        !platform::QueryPerformanceFrequency(&m_liClockFrequency) || m_liClockFrequency <= 0)
        return 0;
    return static_cast<DWORD>(Scaled(m_liClockCounter, m_liClockFrequency, 10'000) / 10);
}

bool BusExchange::Traced() const { return !m_run.Settings().m_bDemo && m_run.Trace().is_open(); }

// The stamp comes from the counter read in BeginSending(), not from a new reading for each
// command. A frequency of 0 asks FormatTimeStamp() for the dashed stamp.
void BusExchange::TraceSend(const CString& command, const char* prefix) {
    if (!Traced()) return;
    FormatTimeStamp(m_szSendTimeStamp, m_bPerfCounter ? m_liSendFrequency : 0, m_liSendCounter);
    const SubModuleLink& link = m_run.Link();
    std::ofstream& trace = m_run.Trace();
    trace << bustrace::Line(m_szSendTimeStamp, link.m_nItem, link.m_nStep, m_run.Channel(), false, prefix,
                            command.str());
    trace.flush();
}

// The later pointer is passed even without a usable counter, so the dashed stamp keeps its
// bracketed delay column.
void BusExchange::TraceReceive(const std::string& reply, const char* prefix) {
    if (!Traced()) return;
    if (m_bPerfCounter)
        FormatTimeStamp(m_szReceiveTimeStamp, m_bReceiveCounterValid ? m_liSendFrequency : 0, m_liSendCounter,
                        &m_liReceiveCounter);
    else
        FormatTimeStamp(m_szReceiveTimeStamp, 0, 0, &m_liReceiveCounter);
    const SubModuleLink& link = m_run.Link();
    std::ofstream& trace = m_run.Trace();
    trace << bustrace::Line(m_szReceiveTimeStamp, link.m_nItem, link.m_nStep, m_run.Channel(), true, prefix, reply);
    trace.flush();
}
