#include "platform/module.h"

#include <dlfcn.h>
#include <link.h>

#include <map>
#include <mutex>

namespace platform {
namespace {

std::mutex& RegistryMutex() {
    static std::mutex m;
    return m;
}

// Modules known by their load base, so one module is always one object.
// Modules live as long as the process (a program never unloads its
// plug-ins), so the registry is never torn down.
std::map<const void*, Module*>& Known() {
    static auto* known = new std::map<const void*, Module*>;
    return *known;
}

}  // namespace

Module* Module::Open(const std::string& absolutePath, std::string* error) {
    if (absolutePath.empty() || absolutePath[0] != '/') {
        if (error) *error = "not an absolute path: " + absolutePath;
        return nullptr;
    }
    void* dl = dlopen(absolutePath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!dl) {
        if (error) {
            const char* why = dlerror();
            *error = why ? why : "cannot open " + absolutePath;
        }
        return nullptr;
    }
    link_map* map = nullptr;
    const void* base = nullptr;
    if (dlinfo(dl, RTLD_DI_LINKMAP, &map) == 0 && map) {
        Dl_info info{};
        if (dladdr(map->l_ld, &info) && info.dli_fbase) base = info.dli_fbase;
    }
    std::lock_guard<std::mutex> lock(RegistryMutex());
    auto it = Known().find(base);
    if (base && it != Known().end()) {
        // Already known (for instance found by Containing before): keep one
        // object per module and drop the extra reference.
        if (!it->second->m_dl) it->second->m_dl = dl;
        else dlclose(dl);
        return it->second;
    }
    auto* module = new Module(dl, absolutePath, base);
    if (base) Known()[base] = module;
    return module;
}

Module* Module::Containing(const void* address) {
    Dl_info info{};
    if (!dladdr(address, &info) || !info.dli_fbase) return nullptr;
    std::lock_guard<std::mutex> lock(RegistryMutex());
    auto it = Known().find(info.dli_fbase);
    if (it != Known().end()) return it->second;
    auto* module = new Module(nullptr, info.dli_fname ? info.dli_fname : "", info.dli_fbase);
    Known()[info.dli_fbase] = module;
    return module;
}

Module* Module::Program() {
    // The loader lists the executable first; its first loaded segment lies
    // inside it.
    const void* inside = nullptr;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) -> int {
            for (int i = 0; i < info->dlpi_phnum; ++i)
                if (info->dlpi_phdr[i].p_type == PT_LOAD) {
                    *static_cast<const void**>(data) =
                        reinterpret_cast<const void*>(info->dlpi_addr + info->dlpi_phdr[i].p_vaddr);
                    break;
                }
            return 1;
        },
        &inside);
    return inside ? Containing(inside) : nullptr;
}

void* Module::Symbol(const char* name) const {
    void* dl = m_dl;
    if (!dl && !m_path.empty() && m_path[0] == '/') dl = dlopen(m_path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (dl) {
        // dlsym on a handle also searches the module's dependencies; a symbol
        // counts only when it lies inside this module.
        void* sym = dlsym(dl, name);
        if (dl != m_dl) dlclose(dl);
        if (!sym) return nullptr;
        Dl_info info{};
        if (m_base && dladdr(sym, &info) && info.dli_fbase != m_base) return nullptr;
        return sym;
    }
    return nullptr;
}

void Module::Close(Module* module) {
    if (!module || !module->m_dl) return;
    std::lock_guard<std::mutex> lock(RegistryMutex());
    Known().erase(module->m_base);
    dlclose(module->m_dl);
    delete module;
}

}  // namespace platform
