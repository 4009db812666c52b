// A run status and an engine state in the words of their names, for the
// failures of the tests' waits.
#pragma once

#include <string>

#include "app/engine/run/RunStatus.h"

namespace runtest {

inline std::string StatusName(int status) {
    switch (status) {
        case RUN_RUNNING: return "RUNNING";
        case RUN_STOP_REQUEST: return "STOP_REQUEST";
        case RUN_IDLE: return "IDLE";
        case RUN_PAUSE_REQUEST: return "PAUSE_REQUEST";
        case RUN_PAUSED: return "PAUSED";
        case RUN_CONNECTION_ERROR: return "CONNECTION_ERROR";
        case RUN_SINGLE_STEP: return "SINGLE_STEP";
        case RUN_CLOSING_BEFORE_STOP: return "CLOSING_BEFORE_STOP";
        default: return std::to_string(status);
    }
}
inline std::string EngineStateName(int state) {
    switch (state) {
        case SEQ_PREPARE_SEND: return "PREPARE_SEND";
        case SEQ_ARM_RECEIVE: return "ARM_RECEIVE";
        case SEQ_POLL: return "POLL";
        case SEQ_READ: return "READ";
        case SEQ_EVALUATE: return "EVALUATE";
        case SEQ_DELAY: return "DELAY";
        case SEQ_TIMEOUT: return "TIMEOUT";
        default: return std::to_string(state);
    }
}

}  // namespace runtest
