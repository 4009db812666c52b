#include "app/engine/run/RunDataLock.h"

// The owner is only ever compared with the calling thread's own id, and a
// thread always reads back its own last store: no ordering beyond the
// mutex's is needed, so the stores cost no fence (the sequencer turns the
// lock twice a step, tens of thousands of times in a sweep).
void RunDataLock::lock() {
    m_mutex.lock();
    m_owner.store(std::this_thread::get_id(), std::memory_order_relaxed);
}

void RunDataLock::unlock() {
    m_owner.store(std::thread::id(), std::memory_order_relaxed);
    m_mutex.unlock();
}

bool RunDataLock::try_lock() {
    if (!m_mutex.try_lock()) return false;
    m_owner.store(std::this_thread::get_id(), std::memory_order_relaxed);
    return true;
}

bool RunDataLock::HeldByThisThread() const {
    return m_owner.load(std::memory_order_relaxed) == std::this_thread::get_id();
}

namespace {

// Lets the lock go for the scope when this thread holds it.
class Released {
public:
    explicit Released(RunDataLock& lock) : m_lock(lock), m_held(lock.HeldByThisThread()) {
        if (m_held) m_lock.unlock();
    }
    ~Released() {
        if (m_held) m_lock.lock();
    }
    Released(const Released&) = delete;
    Released& operator=(const Released&) = delete;

private:
    RunDataLock& m_lock;
    bool m_held;
};

}  // namespace

void LockReleasingRunHost::Install() {
    platform::RunHost* current = platform::GetRunHost();
    if (current == this || !current) return;
    m_inner = current;
    platform::SetRunHost(this);
}

void LockReleasingRunHost::Uninstall() {
    if (platform::GetRunHost() == this) platform::SetRunHost(m_inner);
}

LRESULT LockReleasingRunHost::Send(UINT msg, WPARAM wParam, LPARAM lParam) {
    Released released(m_lock);
    return m_inner->Send(msg, wParam, lParam);
}

void LockReleasingRunHost::Post(UINT msg, WPARAM wParam, LPARAM lParam) { m_inner->Post(msg, wParam, lParam); }

int LockReleasingRunHost::MessageBox(const std::string& text, const std::string& caption, UINT style) {
    Released released(m_lock);
    return m_inner->MessageBox(text, caption, style);
}

void LockReleasingRunHost::Refresh() { m_inner->Refresh(); }

int LockReleasingRunHost::RunDialog(platform::Dialog& dialog) {
    Released released(m_lock);
    return m_inner->RunDialog(dialog);
}

void LockReleasingRunHost::OpenWithDefaultApplication(const std::string& path) {
    m_inner->OpenWithDefaultApplication(path);
}
