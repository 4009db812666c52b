/*
 * Asks the tester for its identification and its options in two steps and puts the answers into
 * the shared link. ExecuteTest queues the command of the link's current step, and EvaluateResult
 * then takes the reply for that same step; DemoResult stores fixed answers instead. Once the
 * options are in, Publish adds them and the three state numbers from the parameters to the link.
 * Methods that receive the link store it in m_pLink first, because Publish works through that
 * member.
 */
#include "items/init/BasicInit/BasicInit.h"

#include <cstring>

#include "kitbase/PluginExports.h"
#include "kitbase/SubModuleLink.h"
#include "platform/moduleversion.h"

TV_TEST_ITEM_EXPORTS(myTestItem)
TV_MODULE_VERSION(3, 0, 0, 1);

namespace {

constexpr char kName[] = "Basic Initializing";

// What demo mode takes for the tester's answers: firmware 5.60 and every
// option that an item of the system asks for.
constexpr char kDemoIdentification[] = "Telvano Demo,Mestor,000000,5.60";
constexpr char kDemoOptions[] = "J61,J74,J83";

enum Step { STEP_IDENTIFY = 0, STEP_OPTIONS = 1 };

// Takes the newest reply, so a count of 2 reads index 1. A count of zero or less, or one beyond
// the array, gives an empty text instead of a bad index.
CString LastReply(const SubModuleLink* link) {
    if (link->m_nTesterReplyCount <= 0 || link->m_nTesterReplyCount > link->m_saTesterReplies.GetSize())
        return CString();
    return link->m_saTesterReplies[link->m_nTesterReplyCount - 1];
}

}  // namespace

LONG myTestItem::GetInitParamSize() { return sizeof(BasicInitParams); }

void myTestItem::GetName(char* buffer, int length) {
    if (length > 0) strncpy(buffer, kName, static_cast<size_t>(length));
}

void myTestItem::LoadDefaults(void* pParam) {
    auto* params = static_cast<BasicInitParams*>(pParam);
    params->m_nSignallingState = 1;
    params->m_nAudioState = 2;
    params->m_nLeState = 3;
}

// No closing step: it only asks the tester who it is and what it has.
bool myTestItem::ExecuteTest(void* pLink, void* /*pParam*/) {
    m_pLink = static_cast<SubModuleLink*>(pLink);
    switch (m_pLink->m_nStep) {
        case STEP_IDENTIFY:
            m_pLink->m_saTesterCommands.Add("*IDN?");
            // Clearing the flag asks for another step. Without it the item would end here, and the
            // options would never be fetched or published.
            m_pLink->m_bFinished = 0;
            break;
        case STEP_OPTIONS:
            // The finished flag stays set: the item ends with this step.
            m_pLink->m_saTesterCommands.Add("*OPT?");
            break;
        default:
            break;
    }
    return true;
}

bool myTestItem::EvaluateResult(void* pLink, void* pParam, void* /*pMeas*/) {
    m_pLink = static_cast<SubModuleLink*>(pLink);
    if (m_pLink->m_nStep == STEP_IDENTIFY) {
        m_pLink->m_strInstrumentId = LastReply(m_pLink);
    } else if (m_pLink->m_nStep == STEP_OPTIONS) {
        m_strOptions = LastReply(m_pLink);
        Publish(static_cast<const BasicInitParams*>(pParam));
    }
    return true;
}

bool myTestItem::DemoResult(void* pLink, void* pParam, void* /*pMeas*/) {
    m_pLink = static_cast<SubModuleLink*>(pLink);
    if (m_pLink->m_nStep == STEP_IDENTIFY) {
        m_pLink->m_strInstrumentId = kDemoIdentification;
    } else if (m_pLink->m_nStep == STEP_OPTIONS) {
        m_strOptions = kDemoOptions;
        Publish(static_cast<const BasicInitParams*>(pParam));
    }
    return true;
}

void myTestItem::Publish(const BasicInitParams* params) {
    // Both callers fill m_strOptions right before this call; published earlier, the link would get
    // the options of a previous run or none.
    m_pLink->m_pszInstrumentOptions = m_strOptions;
    m_pLink->m_nSignallingState = params->m_nSignallingState;
    m_pLink->m_nAudioState = params->m_nAudioState;
    m_pLink->m_nLeState = params->m_nLeState;
}

void myTestItem::LoadParameter(void* pLink, void* pParam) {
    m_pLink = static_cast<SubModuleLink*>(pLink);
    auto* params = static_cast<BasicInitParams*>(pParam);
    // The last arguments repeat the values in LoadDefaults, so change both together.
    m_pLink->ReadParam("Signalling State", params->m_nSignallingState, 1);
    m_pLink->ReadParam("Audio State", params->m_nAudioState, 2);
    m_pLink->ReadParam("LE State", params->m_nLeState, 3);
}

void myTestItem::SaveParameter(void* pLink, void* pParam) {
    m_pLink = static_cast<SubModuleLink*>(pLink);
    const auto* params = static_cast<const BasicInitParams*>(pParam);
    // The keys must match those in LoadParameter, or saved values are not found again.
    m_pLink->WriteParam("Signalling State", params->m_nSignallingState);
    m_pLink->WriteParam("Audio State", params->m_nAudioState);
    m_pLink->WriteParam("LE State", params->m_nLeState);
}
