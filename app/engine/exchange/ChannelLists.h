// The command and reply lists of the tester and the three auxiliary
// channels on the link, emptied at run start and between steps.
#pragma once

class SubModuleLink;

// Every channel's command list with its send position and bytes sent.
void EmptyChannelCommands(SubModuleLink& link);
// Every channel's reply list and count, and the tester's reply length. The
// LE mailbox is not among them: it lives for the whole run.
void EmptyChannelReplies(SubModuleLink& link);
