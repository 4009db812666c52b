/*
 * Checks a dialog's channel fields in the order given and reports only the first problem,
 * returning its control so that the caller knows which entry to correct.
 */
#include "items/combined/ScanCurves/DialogChannels.h"

#include "items/combined/ScanCurves/ResultGroup.h"
#include "platform/cstring.h"
#include "platform/messagebox.h"
#include "platform/strtable.h"

namespace combined {

int RefusedChannelField(HINSTANCE module, const ChannelMessages& messages, std::initializer_list<ChannelField> fields,
                        bool stopBelowStart, int stopId) {
    for (const ChannelField& f : fields) {
        // The value is unsigned, so one upper bound is enough: 78 passes and 79 is refused.
        if (f.value <= scancurves::kLastChannel) continue;
        CString message;
        message.Format(platform::LoadString(module, messages.rangeId), platform::LoadString(module, f.nameId).c_str());
        platform::MessageBox(message.str(), "Telvano", platform::MB_OK);
        return f.id;
    }
    // Reached only when every field is in range.
    if (!stopBelowStart) return 0;
    platform::MessageBox(platform::LoadString(module, messages.stopBelowStartId).str(), "Telvano", platform::MB_OK);
    return stopId;
}

}  // namespace combined
