#include "app/engine/run/RunDataLock.h"

void RunDataLock::lock() {
    m_mutex.lock();
    m_owner = std::this_thread::get_id();
}

void RunDataLock::unlock() {
    m_owner = std::thread::id();
    m_mutex.unlock();
}

bool RunDataLock::try_lock() {
    if (!m_mutex.try_lock()) return false;
    m_owner = std::this_thread::get_id();
    return true;
}

bool RunDataLock::HeldByThisThread() const { return m_owner == std::this_thread::get_id(); }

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
