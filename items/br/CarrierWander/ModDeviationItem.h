// What the carrier drift item and its twin, the initial carrier tolerance
// item, share: the tester's modulation deviation measurement, either on one
// channel at a time (the DUT on a single frequency) or on all three at once
// while the DUT hops; the DUT's packet type and test mode; and the pick of
// the larger of two readings that judges every result.
//
// Param is the item's parameter block; it has nHoppingScheme, nScenario,
// dwBursts, dTxLevel, adwTxFrequency, adwRxFrequency and the run state
// bHopping (1: simultaneous measurement).
#pragma once

#include <cstring>
#include <iterator>
#include <optional>

#include "items/br/CarrierWander/ModDeviationDialog.h"
#include "kitbase/ItemFrame.h"
#include "platform/numbers.h"

namespace moddeviation {

// A simultaneous reply carries every channel's values one after the other.
constexpr int kChannels = 3;
constexpr int kPartsPerChannel = 26;

enum Scenario : int32_t { SCENARIO_TX_TEST = 0, SCENARIO_LOOPBACK = 1 };
enum HoppingScheme : int32_t { HOPPING_EUROPE_USA = 0, HOPPING_SINGLE_FREQUENCY = 1 };

// Payload lengths of the basic-rate packet types DH1, DH3, DH5.
struct PacketType {
    const char* name;
    int payload;
};
constexpr PacketType kPacketTypes[] = {{"DH1", 27}, {"DH3", 183}, {"DH5", 339}};

}  // namespace moddeviation

template <class Layout>
class ModDeviationItem : public kitbase::ItemFrame<Layout> {
protected:
    using Param = typename Layout::Param;

    // The settings of the dialog part both items share, into the dialog,
    // and back into the block after OK; the item's default description is
    // string defaultDescription of its table.
    static void SharedToDialog(const Param& p, ModDeviationDialog& dlg, UINT defaultDescription) {
        dlg.m_nScenario = p.nScenario;
        dlg.m_nHoppingScheme = p.nHoppingScheme;
        for (size_t c = 0; c < std::size(dlg.m_adwTxFrequency); ++c) {
            dlg.m_adwTxFrequency[c] = p.adwTxFrequency[c];
            dlg.m_adwRxFrequency[c] = p.adwRxFrequency[c];
        }
        dlg.m_dTxLevel = p.dTxLevel;
        dlg.m_strDescription =
            kitbase::ShownDescription(dlg.Module(), p.szDescription, sizeof p.szDescription, defaultDescription);
    }
    static void SharedFromDialog(const ModDeviationDialog& dlg, Param& p) {
        p.nScenario = dlg.m_nScenario;
        p.nHoppingScheme = dlg.m_nHoppingScheme;
        for (size_t c = 0; c < std::size(dlg.m_adwTxFrequency); ++c) {
            p.adwTxFrequency[c] = dlg.m_adwTxFrequency[c];
            p.adwRxFrequency[c] = dlg.m_adwRxFrequency[c];
        }
        p.dTxLevel = dlg.m_dTxLevel;
        kitbase::CopyToField(p.szDescription, sizeof p.szDescription, dlg.m_strDescription);
    }

    // The test-mode word of the DUT's commands; null for a scenario that
    // has none, whose commands are then left out.
    static const char* ModeWord(const Param& p) {
        if (p.nScenario == moddeviation::SCENARIO_TX_TEST) return "TXT";
        if (p.nScenario == moddeviation::SCENARIO_LOOPBACK) return "LBT";
        return nullptr;
    }

    void QueueMeasurementSetup(const Param& p) {
        this->QueueTesterF("CONF:MSIG:TXL %3.1f", p.dTxLevel);
        this->QueueTester("CONF:MOD:DEV:CONT:REP SING,NONE,NONE");
        this->QueueTester("CONF:MOD:DEV:CONT:RMOD SCAL");
        this->QueueTesterF("CONF:MOD:DEV:CONT:STAT %i", static_cast<int>(p.dwBursts));
        this->QueueTester("CONF:MOD:DEV:MFR:UNIT CH");
    }

    // Chooses the measurement mode for the rest of the pass. A scheme that
    // is neither leaves the mode the block holds.
    void QueueHoppingScheme(Param& p) {
        if (p.nHoppingScheme == moddeviation::HOPPING_EUROPE_USA) {
            this->QueueTester("PROC:SIGN:HSCH EUSA;*OPC?");
            p.bHopping = 1;
        } else if (p.nHoppingScheme == moddeviation::HOPPING_SINGLE_FREQUENCY) {
            this->QueueTester("PROC:SIGN:HSCH RXTX;*OPC?");
            p.bHopping = 0;
        }
    }

    void QueueTestMode(const Param& p, const char* pattern) {
        this->QueueDutTestMode(p.nScenario, pattern);
    }

    // type: 0 DH1, 1 DH3, 2 DH5; any other queues nothing.
    void QueuePacketType(const Param& p, int32_t type) {
        const char* mode = ModeWord(p);
        if (!mode || type < 0 || type >= static_cast<int32_t>(std::size(moddeviation::kPacketTypes))) return;
        const moddeviation::PacketType& packet = moddeviation::kPacketTypes[type];
        this->QueueTesterF("PROC:SSIG:TMOD:%s:PTYP %s", mode, packet.name);
        this->QueueTesterF("PROC:SSIG:TMOD:%s:LOTS:%sP %i", mode, packet.name, packet.payload);
    }

    // The DUT to the channel's frequencies (in loopback it also receives).
    void QueueDutChannel(const Param& p, int channel) {
        const int tx = static_cast<int>(p.adwTxFrequency[channel]);
        if (p.nScenario == moddeviation::SCENARIO_TX_TEST)
            this->QueueTesterF("PROC:SSIG:TXT:FREQ %i;*OPC?", tx);
        else if (p.nScenario == moddeviation::SCENARIO_LOOPBACK)
            this->QueueTesterF("PROC:SSIG:LBT:FREQ %i,%i;*OPC?", tx, static_cast<int>(p.adwRxFrequency[channel]));
    }

    // The measurement on all three channels, or on the first.
    void QueueFirstChannel(const Param& p) {
        if (p.bHopping) {
            this->QueueTester("CONF:MOD:DEV:MMOD SIM");
            this->QueueTesterF("CONF:MOD:DEV:MFR:SIM %i,%i,%i,OFF,OFF", static_cast<int>(p.adwTxFrequency[0]),
                               static_cast<int>(p.adwTxFrequency[1]), static_cast<int>(p.adwTxFrequency[2]));
            return;
        }
        this->QueueTester("CONF:MOD:DEV:MMOD SING");
        this->QueueTesterF("CONF:MOD:DEV:MFR %i", static_cast<int>(p.adwTxFrequency[0]));
        this->QueueTester("PROC:SIGN:FREQ:UNIT CH");
        QueueDutChannel(p, 0);
    }

    // Channels 2 and 3 of a single-frequency measurement.
    void QueueNextChannel(const Param& p, int channel) {
        this->QueueTesterF("CONF:MOD:DEV:MFR %i", static_cast<int>(p.adwTxFrequency[channel]));
        QueueDutChannel(p, channel);
    }

    // Starts the measurement and fetches its reply. The measurement is the
    // one thing the items change on the tester: from the step that first
    // starts it, whatever ends the item early goes on at abortStep, the
    // item's last step, which aborts it (QueueAbort) as the item's own end
    // does. The transmit level, the measurement's settings, the hopping
    // scheme, packet type, test mode and channels are the test's own
    // set-up, which every item sets as it needs; no generator is used.
    void QueueMeasurement(int abortStep) {
        this->ClosingStepFrom(abortStep);
        this->QueueTester("INIT:MOD:DEV");
        this->QueueTester("FETC:MOD:DEV?");
    }
    // The item's last step, also its closing step after a fault or a stop.
    void QueueAbort() { this->QueueTester("ABOR:MOD:DEV"); }

    // Judges the channels the step's reply holds. While the DUT hops, the
    // reply of channel 1's step carries all three, 26 parts each, and the
    // steps of channels 2 and 3 judge nothing: every reading is judged when
    // it comes, so a tester lost at a later step leaves none of them
    // unjudged. On a single frequency the reply holds the step's channel.
    // judge(channel, first part) judges one channel, in order, until a part
    // it cannot use, whose index it gives back; each channel is judged as a
    // reply of its own would be, the others all the same, and then the first
    // such part refuses.
    template <class JudgeChannel>
    void JudgeReply(const Param& p, int channel, JudgeChannel judge) {
        if (p.bHopping && channel > 0) return;
        this->SplitLastReply();
        const int channels = p.bHopping ? moddeviation::kChannels : 1;
        std::optional<int> unusable;
        for (int c = 0; c < channels; ++c) {
            const std::optional<int> part = judge(p.bHopping ? c : channel, c * moddeviation::kPartsPerChannel);
            if (!unusable) unusable = part;
        }
        if (unusable) this->ReadReplyPart(*unusable);
    }

    // Judges the larger in magnitude of parts a and b of the split reply (a
    // on a tie), sign kept. The value is stored even when a part is "NAN";
    // the result is then invalid and its verdict stays as it was. A part the
    // item cannot use (a word, one the reply lacks) leaves the result
    // unjudged: its index comes back.
    std::optional<int> PickDrift(int a, int b, const kitbase::Limits& limits, double& value, uint8_t& passed,
                                 uint8_t& executed) {
        for (const int part : {a, b})
            if (kitbase::ClassifyReplyPart(this->ReplyPart(part)).IsUnusable()) return part;
        this->JudgeLargerOf(this->ReplyPart(a), this->ReplyPart(b), limits, value, passed, executed);
        return std::nullopt;
    }
};
