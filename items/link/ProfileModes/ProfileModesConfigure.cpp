// The sub mode item's configuration.
#include "items/link/ProfileModes/ProfileModes.h"

// Until the configuration dialog is in place the block is left as it is.
void myTestItem::ConfigureTest(void*) {}
