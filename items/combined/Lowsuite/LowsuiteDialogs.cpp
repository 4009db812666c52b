// The low-energy test set's configuration dialogs.
#include "items/combined/Lowsuite/Lowsuite.h"

void myTestItem::ConfigureTest(void*) {}
