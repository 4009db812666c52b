/*
 * Looks an item up by name in the derived host's registry.
 */
#include "app/engine/document/DocumentHost.h"

#include "app/engine/plugins/PluginRegistry.h"

TestItems* DocumentHost::FindItem(const char* name) const { return Registry().Find(name); }
