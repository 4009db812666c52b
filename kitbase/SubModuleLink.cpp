#include "kitbase/SubModuleLink.h"

// Every member gets a defined first value here; the program sets the values
// it starts with right after creating the object.
SubModuleLink::SubModuleLink() = default;
SubModuleLink::~SubModuleLink() = default;
