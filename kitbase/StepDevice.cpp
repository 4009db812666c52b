/*
 * Works out a step's device from what the link holds at the moment of the call, and turns that
 * device into a display name or into its command and reply lists; nothing is stored or changed
 * here, so the answer follows the lists as they are filled and emptied.
 */
#include "kitbase/StepDevice.h"

namespace kitbase {

StepDevice DeviceOfStep(const SubModuleLink& link) {
    if (!link.m_saTesterCommands.IsEmpty()) return StepDevice::Tester;
    if (!link.m_saAux1Commands.IsEmpty()) return StepDevice::Aux1;
    if (!link.m_saAux2Commands.IsEmpty()) return StepDevice::Aux2;
    if (!link.m_saAuxSerialCommands.IsEmpty()) return StepDevice::AuxSerial;
    // Counts only once all four lists are empty: with one auxiliary 2 command and a pending
    // request, the result is Aux2, not Le.
    if (link.m_bLeRequestPending) return StepDevice::Le;
    return StepDevice::None;
}

CString StepDeviceName(const SubModuleLink& link, StepDevice device) {
    auto named = [](const CString& name, const char* otherwise) { return name.IsEmpty() ? CString(otherwise) : name; };
    switch (device) {
    case StepDevice::Aux1: return named(link.m_strAux1Device, "Auxiliary 1");
    case StepDevice::Aux2: return named(link.m_strAux2Device, "Auxiliary 2");
    case StepDevice::AuxSerial: return "Auxiliary";
    // Tester, None and Le all end here.
    default: return "Mestor";
    }
}

// The pointers lead into the link itself, so they show later changes to its lists and must not
// outlive it, while count is a copy taken now and goes stale once more replies are read.
StepExchange ExchangeOf(const SubModuleLink& link, StepDevice device) {
    switch (device) {
    case StepDevice::Tester: return {&link.m_saTesterCommands, &link.m_saTesterReplies, link.m_nTesterReplyCount};
    case StepDevice::Aux1: return {&link.m_saAux1Commands, &link.m_saAux1Replies, link.m_nAux1ReplyCount};
    case StepDevice::Aux2: return {&link.m_saAux2Commands, &link.m_saAux2Replies, link.m_nAux2ReplyCount};
    case StepDevice::AuxSerial:
        return {&link.m_saAuxSerialCommands, &link.m_saAuxSerialReplies, link.m_nAuxSerialReplyCount};
    // Both pointers are null and count is 0 here, so callers must check before dereferencing.
    default: return {};
    }
}

}  // namespace kitbase
