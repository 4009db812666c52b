// Ids of the program's string-table texts that name the plug-in files the
// registry left out, where a sequence or a report names an item no plug-in
// gave.
#pragma once

#include "platform/wintypes.h"

namespace pluginstr {

// A plug-in of the start-up folder built for another version of the
// program (%s the plug-in's file).
constexpr UINT IDS_PLUGIN_OTHER_VERSION = 9956;
// A library of the start-up folder the loader could not open (%s the file,
// %s the reason).
constexpr UINT IDS_PLUGIN_NOT_OPENED = 9810;
// The reasons given there in the program's words: a link whose file is not
// there (%s what it names), a library for another kind of computer (%s its
// machine, %i its bits; %s and %i those of this computer), a folder named
// like a plug-in file.
constexpr UINT IDS_PLUGIN_DANGLING_LINK = 9885;
constexpr UINT IDS_PLUGIN_OTHER_MACHINE = 9886;
constexpr UINT IDS_PLUGIN_FOLDER = 9871;

}  // namespace pluginstr
