#include "tests/report/wx_display.h"

#include <wx/app.h>
#include <wx/init.h>

namespace testsupport {

bool StartWx() {
    static const bool started = [] {
        static int argc = 1;
        static char name[] = "telvano-test";
        static char* argv[] = {name, nullptr};
        // A GUI application object, so the start-up opens the display.
        wxApp::SetInstance(new wxApp);
        return wxEntryStart(argc, argv);
    }();
    return started;
}

}  // namespace testsupport

// The toolkit's libraries keep caches (fonts, the session bus, type data)
// until the process ends; they are not leaks of ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n"
           "leak:libglib-2.0.so\n"
           "leak:libgobject-2.0.so\n"
           "leak:libgtk-3.so\n"
           "leak:libgdk-3.so\n"
           "leak:libpango\n"
           "leak:libcairo.so\n";
}
