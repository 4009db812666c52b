/*
 * Puts the link's bus channels back to empty in two separate halves, so that a caller can drop a
 * step's commands and still read its replies, as TakeLostReply does on the way to a closing step.
 */
#include "app/engine/exchange/ChannelLists.h"

#include "kitbase/SubModuleLink.h"

void EmptyChannelCommands(SubModuleLink& link) {
    // Each send index points into its own list, so the two are reset together.
    link.m_saTesterCommands.RemoveAll();
    link.m_nTesterSendIndex = 0;
    link.m_nTesterBytesSent = 0;
    link.m_saAux1Commands.RemoveAll();
    link.m_nAux1SendIndex = 0;
    link.m_nAux1BytesSent = 0;
    link.m_saAux2Commands.RemoveAll();
    link.m_nAux2SendIndex = 0;
    link.m_nAux2BytesSent = 0;
    link.m_saAuxSerialCommands.RemoveAll();
    link.m_nAuxSerialSendIndex = 0;
    link.m_nAuxSerialBytesSent = 0;
}

void EmptyChannelReplies(SubModuleLink& link) {
    link.m_saTesterReplies.RemoveAll();
    link.m_nTesterReplyCount = 0;
    link.m_nTesterReplyLength = 0;
    link.m_saAux1Replies.RemoveAll();
    link.m_nAux1ReplyCount = 0;
    link.m_saAux2Replies.RemoveAll();
    link.m_nAux2ReplyCount = 0;
    link.m_saAuxSerialReplies.RemoveAll();
    link.m_nAuxSerialReplyCount = 0;
}
