// The plug-in contract as the program uses it: a plug-in opened by absolute
// path, its object made by InitTestItem, checked, named, and driven through
// the sixteen operations of TestItems.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "kitbase/PluginExports.h"
#include "kitbase/SubModuleLink.h"
#include "platform/module.h"
#include "tests/kitbase/fixtures/SampleItem.h"

namespace {

// Loads fixture plug-ins as shared modules and drives the TestItems object they create, first
// through ordinary virtual calls, then through raw slots of its table of virtual operations.
// OpenPlugin gathers the module, the object and the plug-in's own close function in a Plugin; its
// item stays null after a failure, so a test asserts on it before use. Parameter and result blocks
// belong to the test, while the object goes back through close. SubModuleLink carries commands,
// replies, stored keys and the report position between the steps, so later steps depend on what
// earlier ones left in it.
struct Plugin {
    platform::Module* module = nullptr;
    TestItems* item = nullptr;
    CloseTestItemProc close = nullptr;
};

// Reports failures with EXPECT because gtest's ASSERT macros return without a value and so cannot
// be used in a function that returns a Plugin. The caller must therefore check item itself.
Plugin OpenPlugin(const char* name) {
    Plugin p;
    std::string error;
    p.module = platform::Module::Open(std::string(KITBASE_FIXTURE_DIR) + "/" + name + ".so", &error);
    EXPECT_NE(p.module, nullptr) << error;
    if (!p.module) return p;
    auto init = reinterpret_cast<InitTestItemProc>(p.module->Symbol("InitTestItem"));
    p.close = reinterpret_cast<CloseTestItemProc>(p.module->Symbol("CloseTestItem"));
    EXPECT_NE(init, nullptr);
    EXPECT_NE(p.close, nullptr);
    // A missing InitTestItem leaves item null, and the caller's ASSERT_NE then ends the test.
    if (init) p.item = init();
    return p;
}

// Calls the operation in the given slot of the object's table of virtual
// operations directly, as a program built against another copy of the
// header would.
template <typename R, typename... Args>
R CallSlot(TestItems* item, int slot, Args... args) {
    using Fn = R (*)(TestItems*, Args...);
    // The object begins with the pointer to its table, as in the Itanium C++ ABI that GCC and
    // Clang follow, so reading the object as a pointer yields the table. The item is then passed
    // as an explicit first argument, the place where that ABI expects "this". Slots count from 0.
    void* const* table = *reinterpret_cast<void* const* const*>(item);
    return reinterpret_cast<Fn>(table[slot])(item, args...);
}

}  // namespace

TEST(PluginContract, RegistrationAndOneEntryThroughAllOperations) {
    Plugin p = OpenPlugin("SampleItem");
    ASSERT_NE(p.item, nullptr);
    TestItems* item = p.item;
    SubModuleLink link;

    char check[80];
    // The filler makes a missing terminator visible: the text has 27 characters, and the 28 bytes
    // compared below include its closing zero.
    std::memset(check, 'x', sizeof check);
    item->GetVerificationString(check, sizeof check);
    EXPECT_EQ(std::memcmp(check, "HVT Varex DLL Version 3.0.0", 28), 0);
    item->m_hInstance = p.module;

    // 1, 2: sizes; the blocks are the program's, zero-filled.
    ASSERT_EQ(item->GetInitParamSize(), static_cast<LONG>(sizeof(SampleParams)));
    // The size check above must hold first, since the item writes into this block as a
    // SampleParams. The result size is asked for afterwards because GetMeasDataSize takes the
    // parameter block.
    auto* params = static_cast<SampleParams*>(std::calloc(1, sizeof(SampleParams)));
    ASSERT_EQ(item->GetMeasDataSize(params), static_cast<LONG>(sizeof(SampleMeas)));
    auto* meas = static_cast<SampleMeas*>(std::calloc(1, sizeof(SampleMeas)));

    // 3: name.
    char name[80] = {};
    item->GetName(name, sizeof name);
    EXPECT_STREQ(name, "Sample Item");

    // 4, 5, 6: defaults, configuration, common settings.
    item->LoadDefaults(params);
    // The two values set the shape of the later steps: the command ends in "2", the reply has two
    // parts, and the demo loop covers two entries.
    EXPECT_EQ(params->nValues, 2);
    item->ConfigureTest(params);
    EXPECT_EQ(params->bConfigured, 1);
    // The record already holds channel 12, but its mask names only the attenuation, so the item
    // must keep its channel 39. Once the channel bit is added, the same record changes it to 12.
    CommonSettingsRecord common{3.0, 4.0, 1, COMMON_APPLY_ATTENUATION, 12};
    item->CommonSettings(params, &common);
    EXPECT_EQ(params->nChannel, 39) << "channel not marked to apply";
    common.m_dwApplyMask |= COMMON_APPLY_CHANNEL;
    item->CommonSettings(params, &common);
    EXPECT_EQ(params->nChannel, 12);

    // 7, 8: one step against a scripted reply.
    link.m_nInstrumentState = 3;
    // Set beforehand so that the check after ExecuteTest proves the item cleared it.
    link.m_bFinished = 1;
    EXPECT_TRUE(item->ExecuteTest(&link, params));
    EXPECT_EQ(item->m_pLink, &link);
    ASSERT_EQ(link.m_saTesterCommands.GetSize(), 1);
    EXPECT_EQ(link.m_saTesterCommands[0], "3;SAMPLE:MEAS? 2");
    EXPECT_EQ(link.m_bFinished, 0);
    // One reply with two parts: 0.25 is stored and counted as passed, while NAN marks entry 1 with
    // 0xFF and is counted as invalid. The reply count is set by hand to match the one text added.
    link.m_saTesterReplies.Add("0.25,NAN");
    link.m_nTesterReplyCount = 1;
    EXPECT_TRUE(item->EvaluateResult(&link, params, meas));
    EXPECT_DOUBLE_EQ(meas->adValues[0], 0.25);
    EXPECT_EQ(meas->abState[1], 0xFF);
    EXPECT_EQ(link.m_nPassedCount, 1);
    EXPECT_EQ(link.m_nInvalidCount, 1);

    // 9: demo values stay within the limits.
    link.m_bRandomSeeded = 1;
    EXPECT_TRUE(item->DemoResult(&link, params, meas));
    for (int i = 0; i < 2; ++i) {
        EXPECT_GE(meas->adValues[i], -1.5);
        EXPECT_LE(meas->adValues[i], 1.5);
    }

    // 10, 11: the report replays sections until the item says it was the last.
    link.m_Draw.m_nLine = 0;
    // DisplayResult returns false for section 0 and true for section 1, so the loop makes two
    // calls and leaves section at 1. Only a true return ends it.
    int section = 0;
    while (!item->DisplayResult(&link, params, meas, section)) ++section;
    EXPECT_EQ(section, 1);
    EXPECT_EQ(link.m_Draw.m_nLine, 3);
    EXPECT_TRUE(item->DisplayGraphic(&link, params, meas, 0));
    EXPECT_EQ(link.m_Draw.m_nLine, 24);

    // 12: description.
    EXPECT_STREQ(item->GetDescription(params), "Sample");

    // 14, 13: parameters through the store into a fresh block.
    std::strcpy(params->szDescription, "Gain <5 dB> & \"hot\"");
    item->SaveParameter(&link, params);
    ASSERT_EQ(link.m_saParamKeys.GetSize(), 5);
    EXPECT_EQ(link.m_saParamKeys[0], "Number_of_Values");
    EXPECT_EQ(link.m_saParamValues[1], "-1.500000");
    EXPECT_EQ(link.m_saParamValues[4], "Gain &lt;5 dB&gt; &amp; &quot;hot&quot;");
    SampleParams loaded{};
    // The fresh block starts with the defaults, so its channel can become 12 instead of 39 only by
    // being read from the store.
    item->LoadDefaults(&loaded);
    item->LoadParameter(&link, &loaded);
    EXPECT_EQ(loaded.nValues, params->nValues);
    EXPECT_EQ(loaded.dUpperLimit, params->dUpperLimit);
    EXPECT_EQ(loaded.nChannel, 12);
    EXPECT_STREQ(loaded.szDescription, params->szDescription);

    // 16, 15: results likewise.
    link.m_saParamKeys.RemoveAll();
    link.m_saParamValues.RemoveAll();
    // DemoResult has overwritten the measured value, so a known one is put back for the text
    // comparison.
    meas->adValues[0] = 0.25;
    item->SaveMeasdata(&link, params, meas);
    EXPECT_EQ(link.m_saParamValues[0].Left(9), "0.250000;");
    SampleMeas loadedMeas{};
    item->LoadMeasdata(&link, params, &loadedMeas);
    EXPECT_EQ(std::memcmp(loadedMeas.abVerdict, meas->abVerdict, 4), 0);
    EXPECT_EQ(std::memcmp(loadedMeas.abState, meas->abState, 4), 0);
    // Values are stored with six decimals, so rounding can shift one by up to half of 0.000001.
    EXPECT_NEAR(loadedMeas.adValues[1], meas->adValues[1], 5e-7);

    // The blocks came from calloc and go back through free; the object was made inside the plug-in
    // and is returned to the plug-in's close function.
    std::free(params);
    std::free(meas);
    p.close(item);
}

// The slot of each operation is binary contract: a slot reaches exactly the
// operation of its number, and the destructor follows the sixteen.
TEST(PluginContract, EachSlotReachesItsOperation) {
    Plugin p = OpenPlugin("SampleItem");
    ASSERT_NE(p.item, nullptr);
    // An additional export of the fixture that names the operation that ran last, which shows
    // where a raw slot call really arrived.
    auto lastOperation = reinterpret_cast<const char* (*)()>(p.module->Symbol("SampleLastOperation"));
    ASSERT_NE(lastOperation, nullptr);

    SubModuleLink link;
    link.m_bRandomSeeded = 1;
    link.m_saTesterReplies.Add("0");
    link.m_nTesterReplyCount = 1;
    SampleParams params{};
    SampleMeas meas{};
    CommonSettingsRecord common{};
    char buffer[80];
    TestItems* t = p.item;

    // The position in this list is the slot number, from GetMeasDataSize at 0 to SaveMeasdata at
    // 15. Moving an entry changes the contract being tested.
    const std::vector<std::string> order = {
        "GetMeasDataSize", "GetInitParamSize", "GetName",        "ConfigureTest",
        "LoadDefaults",    "CommonSettings",   "ExecuteTest",    "EvaluateResult",
        "DemoResult",      "DisplayResult",    "DisplayGraphic", "GetDescription",
        "LoadParameter",   "SaveParameter",    "LoadMeasdata",   "SaveMeasdata",
    };
    for (int slot = 0; slot < 16; ++slot) {
        // Slots are grouped by signature. CallSlot builds the function type from the arguments it
        // is given, hence the casts to void*: a plain &params would deduce SampleParams* instead
        // of the declared pointer type.
        switch (slot) {
        case 0: CallSlot<LONG>(t, slot, static_cast<void*>(&params)); break;
        case 1: CallSlot<LONG>(t, slot); break;
        case 2: CallSlot<void>(t, slot, buffer, 80); break;
        case 3: case 4: CallSlot<void>(t, slot, static_cast<void*>(&params)); break;
        case 11: CallSlot<char*>(t, slot, static_cast<void*>(&params)); break;
        case 5: CallSlot<void>(t, slot, static_cast<void*>(&params), static_cast<void*>(&common)); break;
        case 6: CallSlot<bool>(t, slot, static_cast<void*>(&link), static_cast<void*>(&params)); break;
        case 12: case 13: CallSlot<void>(t, slot, static_cast<void*>(&link), static_cast<void*>(&params)); break;
        case 7: case 8:
            CallSlot<bool>(t, slot, static_cast<void*>(&link), static_cast<void*>(&params), static_cast<void*>(&meas));
            break;
        case 14: case 15:
            CallSlot<void>(t, slot, static_cast<void*>(&link), static_cast<void*>(&params), static_cast<void*>(&meas));
            break;
        case 9: case 10:
            CallSlot<bool>(t, slot, static_cast<void*>(&link), static_cast<void*>(&params), static_cast<void*>(&meas), 0);
            break;
        }
        EXPECT_EQ(lastOperation(), order[slot]) << "slot " << slot;
    }
    p.close(t);
    // The module is still open after the object is gone, so the exported function can be called
    // once more and must now name the destructor.
    EXPECT_STREQ(lastOperation(), "~myTestItem");
}

TEST(PluginContract, PluginOverridingNothingGetsKitbaseDefaults) {
    Plugin p = OpenPlugin("BareItem");
    ASSERT_NE(p.item, nullptr);
    TestItems* item = p.item;
    SubModuleLink link;
    const int lineBefore = link.m_Draw.m_nLine;
    // Serves as both parameter and result block. The nonzero bytes at its ends are compared at the
    // bottom to show that the defaults wrote nothing there.
    unsigned char block[4] = {1, 2, 3, 4};

    EXPECT_EQ(item->GetMeasDataSize(block), 0);
    EXPECT_EQ(item->GetInitParamSize(), 0);
    char name[80];
    std::memset(name, 'x', sizeof name);
    item->GetName(name, sizeof name);
    EXPECT_STREQ(name, "Undefined");
    // "Undefined" needs only ten bytes with its terminator, so a zero in the last byte shows that
    // the default writes up to the end of the buffer.
    EXPECT_EQ(name[79], '\0');
    item->ConfigureTest(block);
    item->LoadDefaults(block);
    // The null record means the default must return without reading it.
    item->CommonSettings(block, nullptr);
    EXPECT_TRUE(item->ExecuteTest(&link, block));
    EXPECT_TRUE(item->EvaluateResult(&link, block, block));
    EXPECT_TRUE(item->DemoResult(&link, block, block));
    EXPECT_TRUE(item->DisplayResult(&link, block, block, 0)) << "ends at section 0";
    EXPECT_TRUE(item->DisplayGraphic(&link, block, block, 0)) << "ends at section 0";
    // An item without a description answers null, not an empty text, so callers have to expect
    // both.
    EXPECT_EQ(item->GetDescription(block), nullptr);
    item->LoadParameter(&link, block);
    item->SaveParameter(&link, block);
    item->LoadMeasdata(&link, block, block);
    item->SaveMeasdata(&link, block, block);

    EXPECT_EQ(link.m_Draw.m_nLine, lineBefore) << "no report line written";
    EXPECT_EQ(link.m_saParamKeys.GetSize(), 0);
    EXPECT_EQ(link.m_saTesterCommands.GetSize(), 0);
    EXPECT_EQ(block[0], 1);
    EXPECT_EQ(block[3], 4);
    p.close(item);
}
