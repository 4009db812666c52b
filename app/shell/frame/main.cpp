// The program: the window application with the program's string table.
#include <wx/app.h>

#include "app/shell/frame/Telvano.h"
#include "platform/module.h"
#include "platform/strtable.h"

wxIMPLEMENT_APP_NO_MAIN(CTelvanoWinApp);

int main(int argc, char** argv) {
    platform::SetAppInstance(TV_THIS_MODULE());
    return wxEntry(argc, argv);
}
