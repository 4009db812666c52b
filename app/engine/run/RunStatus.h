// The values that describe a run: the run status that the user interface and
// the sequencer thread exchange, and the state of the sequencer's loop. (The
// bus channel that a step serves is the exchange's: ChannelBits in
// app/engine/bus/BusChannels.h.)
#pragma once

#include "app/engine/bus/BusChannels.h"

// RunModel::m_nRunStatus.
enum RunStatus : int {
    RUN_RUNNING = 1,
    RUN_STOP_REQUEST = 2,
    RUN_IDLE = 3,
    RUN_PAUSE_REQUEST = 4,
    RUN_PAUSED = 5,
    RUN_CONNECTION_ERROR = 6,
    RUN_SINGLE_STEP = 7,
    // A Stop was given with "Jump To Wrapup" during an item that has named
    // its closing step: the sequencer runs that step, and the run then ends
    // as a stop ends it. Stop again ends it at once; Pause and Step wait.
    RUN_CLOSING_BEFORE_STOP = 8,
};

// RunModel::m_nEngineState.
enum SequencerState : int {
    SEQ_PREPARE_SEND = 1,   // carry out stop and pause requests, or prepare and send the next step
    SEQ_ARM_RECEIVE = 3,    // decide whether a reply is awaited and arm the receive
    SEQ_POLL = 5,           // wait for the reply, with the reply timeout
    SEQ_READ = 6,           // read the reply and log it
    SEQ_EVALUATE = 7,       // let the test item evaluate the step and decide what comes next
    SEQ_DELAY = 10,         // wait the delay the test item asked for
    SEQ_TIMEOUT = 11,       // the reply did not come in time
};
