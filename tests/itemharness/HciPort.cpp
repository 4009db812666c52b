// The auxiliary serial device of the harness on a real serial port, for HCI
// packets of the UART transport: hexadecimal text out as bytes, each packet
// that comes back in as upper-case hexadecimal text.
#include <chrono>
#include <stdexcept>
#include <thread>

#include "platform/serialport.h"
#include "tests/itemharness/ItemHarness.h"

namespace itemharness {
namespace {

// Packet indicators and the size of their headers; the last header bytes
// give the parameter length (two bytes, little-endian, for ACL data).
size_t HeaderSize(uint8_t indicator) {
    switch (indicator) {
    case 0x01: return 4;   // command: indicator, opcode, length
    case 0x02: return 5;   // ACL data: indicator, handle, two length bytes
    case 0x03: return 4;   // SCO data: indicator, handle, length
    case 0x04: return 3;   // event: indicator, code, length
    default: return 1;
    }
}

// The whole packet's size once its header is in, 0 before.
size_t PacketSize(const std::string& bytes) {
    if (bytes.empty()) return 0;
    const uint8_t indicator = static_cast<uint8_t>(bytes[0]);
    const size_t header = HeaderSize(indicator);
    if (bytes.size() < header) return 0;
    if (header == 1) return 1;
    auto byte = [&](size_t i) { return static_cast<size_t>(static_cast<uint8_t>(bytes[i])); };
    const size_t length = indicator == 0x02 ? byte(3) | byte(4) << 8 : byte(header - 1);
    return header + length;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

class HciPortTester : public TesterLink {
public:
    HciPortTester(const std::string& path, platform::VirtualClock& clock) : m_clock(clock) {
        std::string error;
        m_port = platform::SerialPort::Open(path, &error);
        if (!m_port) throw std::runtime_error("cannot open " + path + ": " + error);
    }

    // As the program does before every write: what came unasked and was not
    // read is dropped.
    void Send(const std::string& hex) override {
        m_port->Purge(platform::PURGE_TXCLEAR | platform::PURGE_RXCLEAR);
        m_pending.clear();
        std::string bytes;
        for (size_t i = 0; i + 1 < hex.size(); i += 2) {
            const int high = HexDigit(hex[i]);
            const int low = HexDigit(hex[i + 1]);
            if (high < 0 || low < 0) throw std::invalid_argument("not hexadecimal text: " + hex);
            bytes += static_cast<char>(high << 4 | low);
        }
        if (bytes.empty()) return;
        DWORD written = 0;
        if (!m_port->Write(bytes.data(), static_cast<DWORD>(bytes.size()), &written, 1000))
            throw std::runtime_error("write to the auxiliary serial port failed");
    }

    std::optional<std::string> Read(DWORD timeoutMs, DWORD exchangeMs) override {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            const size_t size = PacketSize(m_pending);
            if (size > 0 && m_pending.size() >= size) {
                const std::string packet = m_pending.substr(0, size);
                m_pending.erase(0, size);
                m_clock.Advance(exchangeMs);
                return ToHex(packet);
            }
            char buffer[256];
            DWORD got = 0;
            if (!m_port->ReadAvailable(buffer, sizeof buffer, &got)) return std::nullopt;
            m_pending.append(buffer, got);
            if (got > 0) continue;
            if (std::chrono::steady_clock::now() >= deadline) {
                m_clock.Advance(timeoutMs + 1);
                return std::nullopt;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

private:
    static std::string ToHex(const std::string& bytes) {
        static const char kDigits[] = "0123456789ABCDEF";
        std::string hex;
        for (char c : bytes) {
            const uint8_t b = static_cast<uint8_t>(c);
            hex += kDigits[b >> 4];
            hex += kDigits[b & 0xF];
        }
        return hex;
    }

    platform::VirtualClock& m_clock;
    std::unique_ptr<platform::SerialPort> m_port;
    std::string m_pending;   // received, not yet a whole packet
};

}  // namespace

void Harness::UseAuxSerialPort(const std::string& devicePath) {
    m_auxSerial = std::make_unique<HciPortTester>(devicePath, m_clock);
}

}  // namespace itemharness
