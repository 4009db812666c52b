// Execution states of every built item through an XML report file: a state
// that can hold "invalid" (0xFF) comes back as 0xFF, so a result that was
// "NAN" stays "NAN" after the report is saved and opened again. The keys
// that are one-bit flags by design (a chart drawn, a call set up) and the
// verdicts are written through the bool form and are left out.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/engine/settings/AppSettings.h"
#include "items/br/JammerResilience/JammerResilienceBlocks.h"
#include "tests/document/ReportFixture.h"
#include "tests/itemharness/ItemHarness.h"

namespace {

using itemharness::Block;
using itemharness::LoadedItem;

struct ItemCase {
    const char* deliverable;
    // Gives the block's arrays entries where their counts stand in it.
    void (*prepare)(Block& param) = nullptr;
};

// The end item keeps no state of its own (and the document fixture has an
// item of its name), so it is not among them.
const ItemCase kItems[] = {
    {"LinkTeardown"},
    {"Remarks"},
    {"LinkEstablish"},
    {"ProfileModes"},
    {"LoopbackVoice"},
    {"SoundCheck"},
    {"SoundHarmonics"},
    {"OutputLevel"},
    {"LevelStepping"},
    {"CarrierWander"},
    {"InitialCarrierTol"},
    {"OccupiedWidth"},
    {"BandEdges"},
    {"NeighbourLeak"},
    {"BitErrorCheck"},
    {"BitErrorHunt"},
    {"JammerResilience",
     [](Block& b) {
         auto& p = *reinterpret_cast<JammerResilienceParam*>(b.data());
         p.anSpuriousCounter[kFirstRunTotal] = 3;
         p.anSpuriousCounter[kSecondRunFailures] = 2;
     }},
    {"HighrateCarrierAccuracy"},
    {"HighratePhaseCoding"},
    {"Highrate"},
    {"LowLinkEstablish"},
    {"LowOutputLevel"},
    {"LowThreshold"},
    {"LowSoundness"},
    {"HighrateThreshold"},
    {"MixproductResilience"},
    {"Basicsuite"},
    {"HighrateLevelRatio"},
    {"LowCarrierWander"},
    {"LowLossHunt"},
    {"LowDeviation"},
    {"HighrateGatedNeighbour"},
    {"Lowsuite"},
    {"LowInterferer"},
};

// Flags that say only whether something happened: never invalid.
const char* const kFlagKeys[] = {
    "Call Executed",          "Release Executed",           "Submode Executed",
    "Power Graph Executed",   "Graph BER Executed",         "Graph PER Executed",
    "Power Graphics Executed", "Modulation Graphics Executed", " Scan Executed",
    "Graph Result Executed",
};

// The EDR items keep their states under " Passed" and their verdicts under
// " Executed" in the keys of a quantity "versus Packet Type", as stored
// files know them.
const char kSwappedKeys[] = "versus Packet Type";

std::string Tag(const char* key) {
    SubModuleLink link;
    CString tag;
    link.ConvertToTag(tag, key);
    return tag.str();
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The key holds execution states, each of which can be invalid.
bool HoldsStates(const std::string& key) {
    if (key.find(Tag(kSwappedKeys)) != std::string::npos) return EndsWith(key, "_Passed");
    if (key.find("Executed") == std::string::npos && key.find("executed") == std::string::npos) return false;
    for (const char* flag : kFlagKeys)
        if (key.find(Tag(flag)) != std::string::npos) return false;
    return true;
}

std::vector<std::string> Elements(const std::string& text) {
    std::vector<std::string> elements;
    size_t start = 0;
    for (size_t at; (at = text.find(';', start)) != std::string::npos; start = at + 1)
        elements.push_back(text.substr(start, at - start));
    elements.push_back(text.substr(start));
    return elements;
}

void* Copy(const Block& b) {
    void* copy = std::calloc(1, b.size());
    std::memcpy(copy, b.data(), b.size());
    return copy;
}

TEST(ReportStates, InvalidStatesOfEveryItemSurviveAnXmlReport) {
    ReportFixture f;
    f.app.m_pSettings->m_dwOptions |= OPT_XML_FILES;
    CTelvanoDoc& doc = f.app.m_Document;
    std::vector<const LoadedItem*> items;
    for (const ItemCase& c : kItems) {
        const LoadedItem& item = LoadedItem::Get(c.deliverable);
        items.push_back(&item);
        f.app.m_Registry.m_TestItems.Add(&item.Item());
        f.app.m_Registry.m_TestItemNames.Add(item.Name().c_str());
        Block param = item.Defaults();
        if (c.prepare) c.prepare(param);
        // Every byte 0xFF: each state of the block reads "invalid".
        const Block meas(static_cast<size_t>(item.Item().GetMeasDataSize(param.data())), 0xFF);
        doc.AddStep(item.Name().c_str(), Copy(param), param.size(), Copy(meas), meas.size());
    }
    const std::string path = f.Path("states.xml.mrp");
    ASSERT_TRUE(doc.OnSaveDocument(path.c_str()));
    f.app.m_pSettings->m_bViewResetPending = 0;
    ASSERT_TRUE(doc.OnOpenDocument(path.c_str()));
    ASSERT_EQ(doc.GetStepCount(), static_cast<int>(items.size()));

    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(kItems[i].deliverable);
        SubModuleLink link;
        items[i]->Item().SaveMeasdata(&link, doc.m_ItemParams[i], doc.m_ItemMeasData[i]);
        int states = 0;
        for (int k = 0; k < link.m_saParamKeys.GetSize(); ++k) {
            const std::string key = link.m_saParamKeys[k].str();
            if (!HoldsStates(key)) continue;
            ++states;
            for (const std::string& element : Elements(link.m_saParamValues[k].str()))
                ASSERT_EQ(element, "255") << key;
        }
        // These keep no state that can be invalid.
        const std::string name = kItems[i].deliverable;
        if (name != "LinkTeardown" && name != "Remarks" && name != "LinkEstablish" && name != "ProfileModes" &&
            name != "LevelStepping") {
            EXPECT_GT(states, 0);
        }
    }
}

}  // namespace
