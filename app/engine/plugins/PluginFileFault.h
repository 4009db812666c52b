// Why a library of the start-up folder gave no plug-in, in words true of the
// file: a link that leads nowhere, a folder named like a library, a library
// built for another kind of computer (which the loader calls a file it cannot find), or the loader's
// own reason with the names of functions as the code spells them.
#pragma once

#include <string>

namespace pluginfile {

// The reason for a link at path whose target is not there.
std::string DanglingLinkReason(const std::string& path);

// The reason for a folder named like a plug-in file.
std::string FolderReason();

// The reason for a file at path that the loader did not open, given the
// loader's reason without the file's path in front.
std::string NotOpenedReason(const std::string& path, const std::string& loaderReason);

// The loader's text with every "undefined symbol: " name demangled
// ("_ZN7kitbase4GoneEv" becomes "kitbase::Gone()"); names that are no C++
// names stay as they are.
std::string DemangledSymbols(const std::string& loaderReason);

}  // namespace pluginfile
