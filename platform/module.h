// Loaded modules: shared libraries opened by absolute path, and the module
// that holds a given piece of code (the program itself included). A Module
// is the HINSTANCE of the program's code.
#pragma once

#include <string>

#include "platform/wintypes.h"

namespace platform {

class Module {
public:
    // Opens a shared library by absolute path; a relative path or a bare name
    // is refused (nullptr, with the reason in *error), so no search path is
    // ever consulted.
    static Module* Open(const std::string& absolutePath, std::string* error = nullptr);

    // The module that contains the given address (a function or variable of
    // the caller's own module). Always the same object for one module.
    static Module* Containing(const void* address);

    // The program's own executable, wherever the asking code lies.
    static Module* Program();

    // Looks a symbol up in this module only.
    void* Symbol(const char* name) const;
    const std::string& Path() const { return m_path; }
    const void* Base() const { return m_base; }

    // Closes a module opened with Open. Modules found by Containing are never
    // closed.
    static void Close(Module* module);

private:
    Module(void* dl, std::string path, const void* base) : m_dl(dl), m_path(std::move(path)), m_base(base) {}
    void* m_dl;
    std::string m_path;
    const void* m_base;
};

}  // namespace platform

extern "C" void* __dso_handle;  // one per shared object, provided by the toolchain

// The module whose resources the code using these macros owns: its own
// module, but for the program's rooms, which belong to the program even
// where a build links them as shared libraries (the test build does, to keep
// its many test programs small). TV_RESOURCE_OWNER is the handle the
// resource registrars take: null stands for the program.
#ifdef TELVANO_PROGRAM_ROOM
#define TV_RESOURCE_OWNER nullptr
#define TV_THIS_MODULE() (::platform::Module::Program())
#else
#define TV_RESOURCE_OWNER (&__dso_handle)
#define TV_THIS_MODULE() (::platform::Module::Containing(&__dso_handle))
#endif
