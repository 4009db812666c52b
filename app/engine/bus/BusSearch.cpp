#include "app/engine/bus/BusSearch.h"

#include <cstdint>
#include <string>
#include <vector>

namespace bussearch {
namespace {

constexpr int kLastPrimary = 30;
constexpr int kListenerLimit = 120;
constexpr int kMestorSecondary = 0x60;
constexpr int kOptionPrimaryAddress = 1;
constexpr int kEotOn = 1;
constexpr int kReplySize = 128;

bool Failed(const GpibFunctions& gpib) { return (gpib.ibsta() & kGpibErr) != 0; }

// Asks the listener at primary for its identification; false on a bus error.
bool AskIdentity(const GpibFunctions& gpib, int board, int primary, std::string& reply) {
    int device = gpib.ibdev(board, primary, kMestorSecondary, kSearchTimeout, kEotOn, 0, nullptr);
    int16_t listener = 0;
    gpib.ibln(board, primary, kMestorSecondary, &listener);  // wakes the device; its answer is not needed
    gpib.ibonl(device, 0);
    gpib.ibonl(board, 0);
    device = gpib.ibdev(board, primary, kMestorSecondary, kSearchTimeout, kEotOn, 0, nullptr);
    bool answered = false;
    gpib.ibwrt(device, "*IDN?", 5);
    if (!Failed(gpib)) {
        char buffer[kReplySize] = {};
        gpib.ibrd(device, buffer, kReplySize);
        if (!Failed(gpib)) {
            // Exactly the bytes read, whatever the buffer held before.
            long count = gpib.ibcntl();
            if (count < 0) count = 0;
            if (count > kReplySize) count = kReplySize;
            reply.assign(buffer, static_cast<size_t>(count));
            answered = true;
        }
    }
    // The search holds no descriptor once it has asked.
    if (device >= 0) gpib.ibonl(device, 0);
    return answered;
}

}  // namespace

Outcome FindMestor(const GpibFunctions& gpib, int board) {
    std::vector<uint16_t> addresses;
    for (int primary = 0; primary <= kLastPrimary; ++primary) addresses.push_back(static_cast<uint16_t>(primary));
    addresses.push_back(kGpibNoAddr);

    gpib.SendIFC(board, nullptr);
    if (Failed(gpib)) return {Outcome::kInterfaceError};
    int32_t own = -1;
    gpib.ibask(board, kOptionPrimaryAddress, &own, nullptr);

    std::vector<uint16_t> found(kListenerLimit + 1, kGpibNoAddr);
    gpib.FindLstn(board, addresses.data(), found.data(), kListenerLimit, nullptr);
    if (Failed(gpib)) return {Outcome::kInterfaceError};
    long count = gpib.ibcntl();
    if (count < 0) count = 0;
    if (count > kListenerLimit) count = kListenerLimit;
    found.resize(static_cast<size_t>(count));
    // The controller hears itself; an entry with a secondary address never equals it.
    for (auto it = found.begin(); it != found.end(); ++it)
        if (*it == own) {
            found.erase(it);
            break;
        }

    for (uint16_t entry : found) {
        if ((entry >> 8) != kMestorSecondary) continue;
        const int primary = entry & 0xFF;
        std::string reply;
        if (!AskIdentity(gpib, board, primary, reply)) return {Outcome::kInterfaceError};
        if (reply.find("Mestor") != std::string::npos) return {Outcome::kFound, primary};
    }
    return {Outcome::kNotFound};
}

}  // namespace bussearch
