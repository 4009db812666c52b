#include "items/br/DirtyTransmitter/LoopbackFrame.h"

namespace dirtytx {

bool LoopbackFrame::BeginLoopbackStep(SubModuleLink& link, int lastStep) {
    const int step = link.m_nStep;
    if (step < 0 || step > lastStep) return false;
    if (step != lastStep) link.m_bFinished = 0;
    return true;
}

void LoopbackFrame::QueueAll(const std::vector<std::string>& commands) {
    for (const std::string& command : commands) QueueTester(command.c_str());
}

}  // namespace dirtytx
