// The rows of the closing-step table (closingstep_test.cpp): every plug-in
// that changes something on the tester or a generator, each in the set-ups
// it is tested in. A row names what the simulated instruments' values mean
// to the item: the settings it changes and puts back, and the values that
// follow the DUT, the call or the test's own set-up, which are not compared.
// Every other value must stand after the run as it stood before.
//
// The rows come from one file per family of plug-ins (rows_<family>.cpp),
// each with its function below.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/itemharness/ItemHarness.h"

namespace closingstep {

// What one simulated instrument's values are to the item.
struct ValueRoles {
    itemharness::Channel channel = itemharness::Channel::Tester;
    // The settings the item changes and puts back in its closing step (each
    // is a value of the instrument's profile; the list says what the item
    // is held to, and guards its names against a slip).
    std::vector<std::string> settings;
    // Values that are no setting the item must put back: the DUT's state
    // (its power, its answers), the call's state, and the test's own set-up
    // that every item sets as it needs (packet type, frequencies). Their
    // changes are no change of the item's (the faults start at its first
    // change of another value).
    std::vector<std::string> ignored;
};

// How an item takes "ERR" in place of the reply to a query of its own
// (anything else the device refuses makes the item refuse: it fails once,
// with its refusal's failed line).
enum class ErrTaken {
    // The reply is not read (an acknowledgement, a value the item does not
    // evaluate), or read as a state that is asked again: the run ends as it
    // ends without the fault, with its counts.
    AsWithoutFault,
    // A word the item's rule maps ("any other reply" too) that steers its
    // course: no refusal and no failed line; it counts what that course
    // judges.
    CourseWord,
};

struct ErrAnswer {
    // The query as the item queues it, without the instrument state prefix
    // (a regular expression of the whole command).
    std::string query;
    ErrTaken taken = ErrTaken::AsWithoutFault;
    // With ErrTaken::CourseWord: a reply the item's rule reads as it reads
    // "ERR" (a state of its "any other reply"). The run with "ERR" must
    // judge, count, send and leave what the run with this reply does.
    std::string readAs{};
};

struct ClosingRow {
    // The case's label, unique in the table: the plug-in and its set-up
    // ("OutputLevel PowerControl").
    std::string name;
    // The plug-in's deliverable in the start-up folder ("OutputLevel").
    std::string plugin;
    // The instruments for a run (UseTester, UseAuxTester, UseLeDevice):
    // called on a fresh harness before every run.
    std::function<void(itemharness::Harness&)> instruments;
    // The item's parameter block as the row tests it, from its defaults
    // (nothing: the defaults).
    std::function<void(itemharness::Block&)> block;
    // The run's options (the call's state numbers, as the item's own tests
    // give them). "Jump To Wrapup" is on in every run of the table.
    itemharness::RunOptions options;
    // The channels whose device fails in turn: the tester's, and those of
    // the generators the item drives. Each refuses and falls silent; the
    // tester's serial line (and the auxiliary serial port's) also closes
    // for good, a generator's GPIB line does not.
    std::vector<itemharness::Channel> faulted{itemharness::Channel::Tester};
    // The queries whose "ERR" the item takes as an answer, beside those the
    // table takes so for every row (closingstep_test.cpp).
    std::vector<ErrAnswer> answers{};
    // Values, by instrument, that a pass without a fault leaves as the
    // item's own end leaves them (its last step does not put them back; the
    // row says why), and that after a fault stand as before.
    std::map<itemharness::Channel, std::vector<std::string>> leftByPass{};
    // Every instrument the row sets up, with what its values are.
    std::vector<ValueRoles> values;
    // The item's closing sends nothing in a run without a fault: its own
    // course ended what it started (only a fault leaves a measurement to
    // abort), so no write of that closing can fail. The table holds the
    // row to it.
    bool passClosingSendsNothing = false;
};

// The Mestor's own profile (sim/profiles/mestor.profile) with the lines
// given after it: values the run starts from ("value SIGN_STATE CONN").
sim::Profile MestorWith(const std::string& lines);

// The families' rows.
std::vector<ClosingRow> BrRows();
// The basic rate receiver items (bit error rate, blocking, intermodulation).
std::vector<ClosingRow> BrReceiverRows();
std::vector<ClosingRow> EdrRows();
std::vector<ClosingRow> LowEnergyRows();
std::vector<ClosingRow> LinkAudioCombinedRows();
std::vector<ClosingRow> UtilityRows();

}  // namespace closingstep
