// What a Start found to run: a plan, or a refusal, nothing in between. Every
// way a Start finds its plan gives one of the two: the sequence a scanned
// code names (by itself, through Sequence.ini, or as chosen in "No Sequence
// found"), the one of a shortcut or of the short list, or the one loaded
// (no prompt, or a code that gives the device's address). A refusal on the
// way (a prompt cancelled, a name that cannot be used, a file missing or
// holding no step, a question declined) has been told to the operator or
// was his answer, and ends the Start: no run begins, least of all with the
// sequence loaded before in place of the one named.
#pragma once

#include "app/shell/run/SequenceLoads.h"
#include "platform/mfc.h"

class StartPlan {
public:
    // The sequence loaded runs.
    static StartPlan Loaded() { return StartPlan(true); }
    // The sequence loaded runs for the device at the address.
    static StartPlan ForDevice(const CString& address) {
        StartPlan plan(true);
        plan.m_bAddressGiven = true;
        plan.m_strAddress = address;
        return plan;
    }
    static StartPlan Refused() { return StartPlan(false); }
    // The plan of a load asked for by name: its sequence, or the load's
    // refusal.
    static StartPlan Of(seqloads::Load load) { return StartPlan(load == seqloads::Load::Done); }

    // Whether a run is to begin.
    bool Found() const { return m_bFound; }
    // The device's address the run is given, or null.
    const char* DutAddress() const { return m_bAddressGiven ? m_strAddress.c_str() : nullptr; }

private:
    explicit StartPlan(bool found) : m_bFound(found) {}

    bool m_bFound;
    bool m_bAddressGiven = false;
    CString m_strAddress;
};
