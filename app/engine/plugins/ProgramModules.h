// The shared libraries of the start-up folder that belong to the program
// itself and are no test items: the libraries it links (Kitbase, the
// platform layer, the exporters), the GPIB adapters it loads by name and the
// simulated GPIB drivers of the demo and the tests. The plug-in scan opens
// every library of the folder; one of these that does not open is the
// program's own affair (an adapter, say, on a station without its driver),
// not a plug-in left out.
#pragma once

namespace programmodules {

// The adapters the card setting chooses between.
inline constexpr const char* kNiAdapterFile = "Busadapt1.so";
inline constexpr const char* kSiclAdapterFile = "Busadapt2.so";

// The file names, as the build makes them.
inline constexpr const char* kFiles[] = {
    "libKitbase.so",  "libplatform.so", "libFlatport.so", "libProseport.so", "libSheetport.so", "libTagport.so",
    "libWebport.so",  kNiAdapterFile,   kSiclAdapterFile, "libsimgpib.so",   "libsimsicl.so",
};

// Whether the file (a name without a folder) is one of them; names match
// exactly, as the folder's file system tells them apart.
bool IsProgramModule(const char* fileName);

}  // namespace programmodules
