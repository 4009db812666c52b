// The verdict byte of a result line (SubModuleLink::ShowResult and the
// exporters' result calls): 1 passed, 0 failed, any other value no verdict,
// which shows the value alone, as a reading without a limit is shown. One of
// those values says more: the value was measured, but the verdict it was to
// get could not be given, as its limit rests on a value the device answered
// "NAN". The report shows it as it shows any value without a verdict; every
// export marks it as it marks an invalid line, so that no file reads it as a
// value that was never to be judged.
#pragma once

#include "platform/wintypes.h"

constexpr BYTE VERDICT_INVALID = 0xFE;
