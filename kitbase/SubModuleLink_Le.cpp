// The LE device mailbox: one request per step, served by the program's LE
// dispatch before the step's commands are sent. A second request in the
// same step replaces the first; parameters not named stay as they were.
#include "kitbase/StringIds.h"
#include "kitbase/SubModuleLink.h"
#include "platform/strtable.h"

bool SubModuleLink::BTLEReceiverTest(int channel) {
    m_nLeRequest = LE_REQ_RECEIVER_TEST;
    m_nLeChannel = channel;
    m_bLeRequestPending = 1;
    return true;
}

bool SubModuleLink::BTLETransmitterTest(int channel, int pattern, int length) {
    m_nLeRequest = LE_REQ_TRANSMITTER_TEST;
    m_nLeChannel = channel;
    m_nLePattern = pattern;
    m_nLeLength = length;
    m_bLeRequestPending = 1;
    return true;
}

bool SubModuleLink::BTLEWrapup() {
    m_nLeRequest = LE_REQ_TEST_END;
    m_bLeRequestPending = 1;
    return true;
}

bool SubModuleLink::BTLEOpenDevice() {
    m_nLeRequest = LE_REQ_OPEN_DEVICE;
    m_bLeRequestPending = 1;
    return true;
}

bool SubModuleLink::BTLECloseDevice() {
    m_nLeRequest = LE_REQ_CLOSE_DEVICE;
    m_bLeRequestPending = 1;
    return true;
}

// Pattern codes follow the payload field of the Direct Test Mode.
bool SubModuleLink::BTLEPatternToText(int pattern, CString& text) {
    using namespace kitbase;
    static constexpr UINT kIds[] = {
        IDS_PATTERN_PRBS9,    IDS_PATTERN_11110000, IDS_PATTERN_10101010, IDS_PATTERN_PRBS15,
        IDS_PATTERN_ALL1,     IDS_PATTERN_ALL0,     IDS_PATTERN_00001111, IDS_PATTERN_01010101,
    };
    const UINT id = pattern >= 0 && pattern < 8 ? kIds[pattern] : IDS_PATTERN_UNKNOWN;
    text = platform::LoadString(platform::AppInstance(), id);
    return true;
}
