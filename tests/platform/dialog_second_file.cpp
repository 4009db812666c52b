// A second source file of the test program with dialog templates of its
// own, as a module whose dialogs are spread over two files has them.
#include "platform/dlgtemplate.h"

namespace {

using platform::ControlKind;

const platform::DialogControl kControls[] = {
    {IDOK, ControlKind::DefaultPushButton, 5, 5, 50, 14, "OK", nullptr, 0},
};
const platform::DialogTemplate kTemplates[] = {
    {501, "Second File", "Zweite Datei", 60, 25, TV_CONTROLS(kControls)},
};
TV_DIALOG_TEMPLATES(kTemplates);

}  // namespace
