// A bus line brought back in step after a lost reply. A reply that was not
// read in time, whose read failed or whose query's write failed may still
// come, late; read as the answer to the next query on the line it would put
// a stale reading in that query's place, and every answer after it one
// behind. So after a loss nothing is sent on the line before a query whose
// answer can be told apart has been answered, and everything that comes
// before that answer is dropped.
//
// A device answers in order: whatever it still owes comes before the answer
// to the sync query. An owed reply may also never come: the device dropped
// it (as an IEEE 488.2 device drops an unread reply when the next message
// comes) or was switched off and on. The sync query is chosen so that its
// answer cannot be taken for the first reply owed: "*OPC?", answered "1"
// once the device has done everything before it; or "*IDN?", whose answer
// is never "1", where the first reply owed is itself the "1" of an "*OPC?".
// The first reply read then tells the two cases apart: either it is the
// sync answer (nothing owed came), or it is owed, the others owed follow it,
// and they are dropped by count before the answer is looked for. A sync
// query that is not answered in time is owed in turn, and the next attempt
// takes it into account.
#pragma once

#include <deque>
#include <vector>

#include "platform/mfc.h"

class LineSync {
public:
    // A reply of the line was lost: queries (in the order they were sent)
    // are those whose replies may still come. With none the line is out of
    // step all the same (a write that failed part way).
    void Lose(const std::vector<CString>& queries);
    bool OutOfStep() const { return m_outOfStep; }

    // The sync query of the next attempt, without the tester's state prefix.
    const char* Query() const;
    // An attempt begins: its sync query was sent.
    void Begin();
    // A reply read in the attempt. True: it is the sync query's answer and
    // the line is in step again. False: it was owed, or came unasked, and
    // is dropped.
    bool Take(const CString& reply);
    // The attempt ended without the sync answer. sent: the sync query went
    // out, so its answer may still come and is owed as well.
    void AttemptLost(bool sent);

    // How many replies the line may still owe.
    size_t Owed() const { return m_owed.size(); }

private:
    bool FirstOwedIsOne() const;

    std::deque<CString> m_owed;
    bool m_outOfStep = false;
    bool m_identify = false;  // the attempt asks "*IDN?"
    bool m_first = true;      // no reply read yet in the attempt
    size_t m_dropLeft = 0;    // owed replies still to come before the answer
};
