// The program's dialogs are found by the program's module: the test's own.
#pragma once

#include "platform/module.h"
#include "platform/strtable.h"

struct ProgramModule {
    ProgramModule() { platform::SetAppInstance(TV_THIS_MODULE()); }
};
