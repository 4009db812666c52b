/*
 * Gives the low-energy item tests their run options, scripted tester profiles and outcome checks.
 * A test's rule text is joined to the Mestor profile and parsed, the profile goes to a harness,
 * and the requests, boxes and counts of the run come back in forms that compare with plain
 * expected values. RunAlone takes one item along that whole path on a fresh harness, and
 * ExpectRefusedForItsReply judges the result it returns.
 */
#include "tests/lowenergy/LowEnergyTesting.h"

#include "tests/itemharness/ItemTesting.h"

#include <stdexcept>

namespace lowenergytest {

itemharness::RunOptions LeRun() { return itemharness::LowEnergyRun(kLeState, false); }

itemharness::RunOptions LeSelected() { return itemharness::LowEnergyRun(kLeState, true); }

// The include line is appended straight after the rules, so rules that are not empty must end in a
// newline. A text that does not parse throws with the parser's error, since there is no profile to
// return.
sim::Profile Mestor(const std::string& rules) {
    const std::string text = rules + "include mestor.profile\n";
    std::string error;
    std::optional<sim::Profile> profile =
        sim::Profile::Parse(text, "scripted", itemharness::SourcePath("sim/profiles"), &error);
    if (!profile) throw std::runtime_error(error);
    return std::move(*profile);
}

// The reply is pasted between quotes as it stands, so it must not contain a quote itself. The
// optional digits let the rule match the query with or without a state prefix such as "3;".
sim::Profile PerReplying(const std::string& reply) {
    return Mestor("when (?:\\d+;)?FETC:RXQ:PER\\?\n  reply \"" + reply + "\"\n");
}

std::vector<std::string> Requests(const itemharness::RunResult& run) {
    std::vector<std::string> requests;
    for (const auto& r : run.leRequestLog) {
        const bool test = r.request == LE_REQ_TRANSMITTER_TEST || r.request == LE_REQ_RECEIVER_TEST;
        std::string request = std::to_string(r.step);
        request += ':';
        request += std::to_string(r.request);
        // Only the two test requests carry a channel: a test on channel 19 at step 7 reads
        // "7:2,19", another request "6:0".
        if (test) {
            request += ',';
            request += std::to_string(r.channel);
        }
        requests.push_back(request);
    }
    return requests;
}

std::vector<std::string> BoxTexts(const platform::RecordingRunHost& host) {
    std::vector<std::string> texts;
    for (const auto& box : host.Boxes()) texts.push_back(box.text);
    return texts;
}

// The run lives on the heap, so the harness and the device it was given keep their addresses while
// the result is handed back.
std::unique_ptr<ItemRun> RunAlone(const itemharness::LoadedItem& item, sim::Profile tester) {
    auto r = std::make_unique<ItemRun>();
    r->harness.UseLeDevice(r->device.Server());
    r->harness.UseTester(std::move(tester));
    r->entry = r->harness.Add(item);
    r->run = r->harness.Run(LeSelected());
    return r;
}

const char* const kTooFewValues = "The number of return values was unexpected low !";

void ExpectRefusedForItsReply(ItemRun& r, const std::string& message) {
    EXPECT_EQ(r.run.failed, 1);
    EXPECT_EQ(r.run.invalid, 0);
    // The refusal ended the item: its closing step ran, then the run went on
    // to Test End.
    EXPECT_EQ(r.run.end, itemharness::RunEnd::Completed);
    EXPECT_TRUE(r.run.steps.back().finished);
    // Comparing the whole list also rules out a second box.
    EXPECT_EQ(BoxTexts(r.harness.Host()), std::vector<std::string>{message});
}

// The prefix turns the query "FETC:MOD:DEV?" into "3;FETC:MOD:DEV?", the form in which it is sent.
std::string WordAnswered(const std::string& word, int part, int parts, const std::string& query) {
    return itemharness::WordAnsweredMessage(word, part, parts, std::to_string(kLeState) + ";" + query);
}

}  // namespace lowenergytest
