/*
 * Ties the link object's lifetime to the model's and turns pause requests into status changes.
 */
#include "app/engine/run/RunModel.h"

#include "kitbase/SubModuleLink.h"

RunModel::RunModel() : m_pLink(new SubModuleLink()) {}

RunModel::~RunModel() { delete m_pLink; }

void RunModel::RequestPause() {
    int status = m_nRunStatus;
    // Relies on a failed exchange refreshing status, so a stop set meanwhile is seen, not
    // overwritten.
    while (status != RUN_STOP_REQUEST && status != RUN_IDLE && status != RUN_CONNECTION_ERROR &&
           status != RUN_CLOSING_BEFORE_STOP && !m_nRunStatus.compare_exchange_weak(status, RUN_PAUSE_REQUEST)) {
    }
}
