#include "app/engine/run/RunLinkReset.h"

#include "app/engine/exchange/ChannelLists.h"
#include "kitbase/SubModuleLink.h"
#include "platform/clock.h"

namespace stepend {

void ResetLinkForRun(SubModuleLink& link) {
    link.m_nItem = 0;
    link.m_nItemCount = 0;
    link.m_nStep = 0;
    EmptyChannelReplies(link);
    EmptyChannelCommands(link);
    // The device names go with the commands that named them.
    link.m_strAux1Device.Empty();
    link.m_strAux2Device.Empty();
    link.m_nInstrumentState = 0;
    link.m_saLeReplies.RemoveAll();
    link.m_nLeReplyCount = 0;
    link.m_bLeRequestPending = 0;
    link.m_bFinished = 0;
    link.m_nFailedCount = 0;
    link.m_nPassedCount = 0;
    link.m_nInvalidCount = 0;
    link.m_bExportWord = 0;
    link.m_bExportExcel = 0;
    link.m_nAudioState = -1;
    link.m_nSignallingState = -1;
    link.m_nLeState = -1;
    link.m_dwStepDelay = 0;
    link.m_bUpdateRequest = 0;
    link.m_strDutName.Empty();
    link.m_strDutSerial.Empty();
    link.m_dwRunStartTick = platform::GetTickCount();
    link.m_bDutAddressGiven = 0;
    link.m_strDutAddress.Empty();
    link.m_bWalking = 0;
    link.m_bWalkExpired = 0;
    // What the last run's expired walk waited for and took.
    link.m_strWalkAwaited.Empty();
    link.m_strWalkSpent.Empty();
    link.m_bRefused = 0;
    link.m_strFailureNote.Empty();
    link.m_bNoteOfFailedRow = 0;
    // A run stopped during a closing leaves none for the next.
    link.m_nClosingStep = 0;
    link.m_bClosingAfterFault = 0;
}

}  // namespace stepend
