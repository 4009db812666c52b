#include "platform/reusedblocks.h"

#include <mutex>

namespace platform {
namespace {

// The kept blocks, each holding the next one's address in its first bytes.
// Both constant-initialised, so a container destroyed at process exit still
// finds them.
struct KeptBlock {
    KeptBlock* next;
};
std::mutex g_keptMutex;
KeptBlock* g_kept = nullptr;

}  // namespace

void* TakeBlock(std::size_t bytes) {
    if (bytes == kReusedBlockBytes) {
        std::lock_guard<std::mutex> lock(g_keptMutex);
        if (KeptBlock* block = g_kept) {
            g_kept = block->next;
            return block;
        }
    }
    return ::operator new(bytes);
}

void GiveBackBlock(void* block, std::size_t bytes) noexcept {
    if (!block) return;
    if (bytes != kReusedBlockBytes) {
        ::operator delete(block);
        return;
    }
    std::lock_guard<std::mutex> lock(g_keptMutex);
    g_kept = ::new (block) KeptBlock{g_kept};
}

}  // namespace platform
