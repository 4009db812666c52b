// The sequencer's thread: its life as a member of the application object.
// The loop and the step handlers come with the run.
#include "app/engine/SequencerThread.h"

SequencerThread::SequencerThread(CTelvanoApp& app) : m_app(app) {}

SequencerThread::~SequencerThread() { Join(); }

void SequencerThread::Join() {
    if (m_thread.joinable()) m_thread.join();
}
