// The sub mode item: within a call it leaves whatever sub mode the tester's
// signalling is in, waits the profile end delay, configures the audio
// connector and the settings of the chosen sub mode (handsfree, headset,
// their audio gateways, A2DP sink, audio, test mode, sniff, park, hold),
// enters it and watches the tester report it. Sub mode 10 only leaves the
// sub mode the call is in.
#pragma once

#include <optional>

#include "items/link/ProfileModes/ProfileModesBlocks.h"
#include "kitbase/ItemFrame.h"

class myTestItem : public kitbase::ItemFrame<ProfileModesLayout> {
public:
    void GetName(char* buffer, int length) override;
    char* GetDescription(void* pParam) override;
    void ConfigureTest(void* pParam) override;
    void LoadDefaults(void* pParam) override;
    bool ExecuteTest(void* pLink, void* pParam) override;
    bool EvaluateResult(void* pLink, void* pParam, void* pMeas) override;
    bool DemoResult(void* pLink, void* pParam, void* pMeas) override;
    bool DisplayResult(void* pLink, void* pParam, void* pMeas, int section) override;

    // The report text of a page setting: key "ACC", "Bit", "Pak", "ChM",
    // "AlM" or "Air" with the setting's index; an index outside its list
    // gives the text of index 0, any other key an empty text. The "Bit"
    // text of the echo stream keeps its "%i" for the caller to fill.
    __attribute__((visibility("default"))) CString strHeader(CString key, int index);

private:
    // A refusal in the link's language, shown in the application's box; the
    // run goes on at Test End.
    void RefuseInLinkLanguage(UINT messageId);
    // The option code must be in the tester's option text; else a refusal.
    bool HasOption(const char* code);
    // A page's connector configuration: above 0 it needs "V23", 2 needs
    // "V26" as well.
    bool HasConnectorOptions(int32_t connector);

    // Commands of the pages.
    void QueueWord(const char* prefix, const char* word);
    void QueueSubModeCommand(Param& p, const char* word);
    void QueueVoicePage(int32_t connector, int32_t bitStream, uint32_t echoDelay, int32_t packet);
    void QueueCallActive(int32_t callActive);
    void QueueA2dpPage(const Param& p);
    void QueueAudioPage(const Param& p);
    // The tester's supervision timeout is raised to the interval + 500 slots
    // when it is not longer than that already.
    void QueueSupervisionFor(const Param& p, uint32_t intervalSlots);

    // Evaluation.
    void TakeCurrentSubMode(Param& p);
    void AwaitLeft(const Param& p, Meas& m);
    void AwaitEntered(const Param& p, Meas& m);
    void Verdict(Meas& m, bool passed);
    void RefuseFailed(Meas& m, UINT messageId);
    void Poll();

    // Report.
    CString BitText(int32_t bitStream, uint32_t echoDelay);
    CString VoiceHeader(int32_t connector, int32_t bitStream, uint32_t echoDelay, int32_t packet);
    void HeaderLines(const Param& p, CString& line1, CString& line2);
    CString ReportName(const Param& p);
};

namespace profilemodes {
constexpr uint32_t kSupervisionMarginSlots = 500;
// "SVT" of a sniff, park or hold entry from its run's start until step 1
// reads the tester's timeout: no interval is longer, so a report of a run
// that never read it notes no raised timeout. A block written before it was
// kept holds what it read.
constexpr uint32_t kSupervisionNotRead = 0xFFFFFFFF;
// The supervision rule of the sniff, park and hold pages: the interval plus
// 500 slots is longer than the tester's supervision timeout.
bool NeedsLongerSupervision(uint32_t intervalSlots, uint32_t supervisionSlots);
// The interval of the sub mode's page for that rule: sniff interval, beacon
// interval, hold slots; none for the other sub modes.
std::optional<uint32_t> SupervisedInterval(const ProfileModesParam& p);
}  // namespace profilemodes
