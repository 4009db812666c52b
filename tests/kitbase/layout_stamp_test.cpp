// The layout that plug-ins are built against: where the fields of the link
// object and of the item class lie, pinned, and the stamp that tells a
// plug-in's layout, which follows every change of it.
#include <gtest/gtest.h>

#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "kitbase/LayoutStamp.h"
#include "kitbase/PluginExports.h"
#include "platform/module.h"

namespace {

struct Pinned {
    const char* name;
    size_t offset;
    size_t size;
};

// Plug-ins built since read these fields here. A field that moves breaks
// every plug-in a station has: new fields go at the end of the object, and
// of its list in LayoutStamp.h. (The sizes of the text and list fields are
// those of the program's strings and arrays.)
const Pinned kLinkPinned[] = {
    {"m_nAudioState", 8, 4}, {"m_nSignallingState", 12, 4}, {"m_nLeState", 16, 4}, {"m_dwAuxSerialMode", 20, 4},
    {"m_nInstrumentState", 24, 4}, {"m_strJumpTarget", 32, 32}, {"m_nStepAction", 64, 4}, {"m_dwStepDelay", 68, 4},
    {"m_saTesterCommands", 72, 80}, {"m_nTesterSendIndex", 152, 4}, {"m_nTesterBytesSent", 156, 4},
    {"m_saTesterReplies", 160, 80}, {"m_nTesterReplyCount", 240, 4}, {"m_nTesterReplyLength", 244, 4},
    {"m_strAux1Device", 248, 32}, {"m_saAux1Commands", 280, 80}, {"m_nAux1SendIndex", 360, 4},
    {"m_nAux1BytesSent", 364, 4}, {"m_saAux1Replies", 368, 80}, {"m_nAux1ReplyCount", 448, 4},
    {"m_strAux2Device", 456, 32}, {"m_saAux2Commands", 488, 80}, {"m_nAux2SendIndex", 568, 4},
    {"m_nAux2BytesSent", 572, 4}, {"m_saAux2Replies", 576, 80}, {"m_nAux2ReplyCount", 656, 4},
    {"m_saAuxSerialCommands", 664, 80}, {"m_nAuxSerialSendIndex", 744, 4}, {"m_nAuxSerialBytesSent", 748, 4},
    {"m_saAuxSerialReplies", 752, 80}, {"m_nAuxSerialReplyCount", 832, 4}, {"m_saLeReplies", 840, 80},
    {"m_nLeReplyCount", 920, 4}, {"m_bLeRequestPending", 924, 1}, {"m_nLeRequest", 928, 4},
    {"m_nLeChannel", 932, 4}, {"m_nLeLength", 936, 4}, {"m_nLePattern", 940, 4}, {"m_nItem", 944, 4},
    {"m_nStep", 948, 4}, {"m_nItemCount", 952, 4}, {"m_bFinished", 956, 1}, {"m_nPassedCount", 960, 4},
    {"m_nFailedCount", 964, 4}, {"m_nInvalidCount", 968, 4}, {"m_bRandomSeeded", 972, 1}, {"m_Draw", 976, 336},
    {"m_szOperator", 1312, 255}, {"m_szComment", 1567, 255}, {"m_szHeaderBitmap", 1822, 260},
    {"m_bExportText", 2082, 1}, {"m_bExportWord", 2083, 1}, {"m_bExportExcel", 2084, 1}, {"m_bExportHtml", 2085, 1},
    {"m_bExportXml", 2086, 1}, {"m_bNanCountsAsFailed", 2087, 1}, {"m_bLevelModeAuto", 2088, 1},
    {"m_bLeEnabled", 2089, 1}, {"m_bPrinting", 2090, 1}, {"m_Attenuation", 2091, 960}, {"m_pExporter", 3056, 8},
    {"m_saParts", 3064, 80}, {"m_strDutName", 3144, 32}, {"m_strDutSerial", 3176, 32},
    {"m_bUpdateRequest", 3208, 1}, {"m_strInstrumentId", 3216, 32}, {"m_strLanguage", 3248, 32},
    {"m_pszInstrumentOptions", 3280, 8}, {"m_dwReportOptions", 3288, 4}, {"m_szReportFilter", 3292, 40},
    {"m_dwRunStartTick", 3332, 4}, {"m_dwRunEndTick", 3336, 4}, {"m_bUseDefaults", 3340, 1},
    {"m_saParamKeys", 3344, 80}, {"m_saParamValues", 3424, 80}, {"m_bDutAddressGiven", 3504, 1},
    {"m_strDutAddress", 3512, 32}, {"m_dwTesterTimeout", 3544, 4}, {"m_bWalking", 3548, 1},
    {"m_dwWalkStart", 3552, 4}, {"m_bWalkExpired", 3556, 1}, {"m_strWalkAwaited", 3560, 32},
    {"m_strWalkSpent", 3592, 32}, {"m_strFailureNote", 3624, 32}, {"m_bRefused", 3656, 1},
    {"m_bRefusalEndsRun", 3657, 1}, {"m_nClosingStep", 3660, 4}, {"m_bClosingAfterFault", 3664, 1},
};

const Pinned kDrawPinned[] = {
    {"m_pDC", 0, 8}, {"m_apFont", 8, 64}, {"m_nFontHeight", 72, 4}, {"m_dPictureScale", 80, 8},
    {"m_nPageWidth", 88, 4}, {"m_nReportWidth", 92, 4}, {"m_nPageHeight", 96, 4}, {"m_nViewWidth", 100, 4},
    {"m_nViewHeight", 104, 4}, {"m_nLogPixelsX", 108, 4}, {"m_nLogPixelsY", 112, 4}, {"m_nLineHeight", 116, 4},
    {"m_nRuleOffset", 120, 4}, {"m_nCaptionX", 124, 4}, {"m_nTextX", 128, 4}, {"m_anColumnX", 132, 20},
    {"m_nLine", 152, 4}, {"m_nLinesPerPage", 156, 4}, {"m_nPageCount", 160, 4}, {"m_nFirstSection", 164, 4},
    {"m_nLastSection", 168, 4}, {"m_bExportPass", 172, 1}, {"m_awSectionLines", 176, 24},
    {"m_awSectionPad", 200, 24}, {"m_adwSectionStart", 224, 24}, {"m_awEntrySections", 248, 24},
    {"m_strPassPicture", 272, 32}, {"m_strFailPicture", 304, 32},
};

const Pinned kItemPinned[] = {{"m_hInstance", 8, 8}, {"m_pLink", 16, 8}};

void ExpectPinned(std::span<const kitbase::FieldPlace> fields, std::span<const Pinned> pinned) {
    ASSERT_GE(fields.size(), pinned.size());
    for (size_t i = 0; i < pinned.size(); ++i) {
        SCOPED_TRACE(pinned[i].name);
        EXPECT_STREQ(fields[i].name, pinned[i].name);
        EXPECT_EQ(fields[i].offset, pinned[i].offset);
        EXPECT_EQ(fields[i].size, pinned[i].size);
    }
}

}  // namespace

TEST(KitbaseLayout, TheFieldsPlugInsReadStayWhereTheyAre) {
    {
        SCOPED_TRACE("SubModuleLink");
        ExpectPinned(kitbase::kLinkFields, kLinkPinned);
    }
    {
        SCOPED_TRACE("ReportDrawContext");
        ExpectPinned(kitbase::kDrawFields, kDrawPinned);
        EXPECT_EQ(sizeof(ReportDrawContext), 336u);
    }
    {
        SCOPED_TRACE("TestItems");
        ExpectPinned(kitbase::kItemFields, kItemPinned);
        EXPECT_EQ(sizeof(TestItems), 24u);
    }
}

// The stamp follows the layout by itself: a field of any of the shared
// objects at another place or of another size, or an object of another
// size, gives another stamp.
TEST(KitbaseLayout, EveryChangeOfTheLayoutChangesTheStamp) {
    const uint64_t stamp = kitbase::StampOf(kitbase::kSharedLayouts);
    EXPECT_EQ(stamp, kitbase::kLayoutStamp);
    std::vector<kitbase::ObjectLayout> layouts(std::begin(kitbase::kSharedLayouts),
                                               std::end(kitbase::kSharedLayouts));
    for (size_t o = 0; o < layouts.size(); ++o) {
        SCOPED_TRACE("object " + std::to_string(o));
        const kitbase::ObjectLayout original = layouts[o];
        std::vector<kitbase::FieldPlace> fields(original.fields.begin(), original.fields.end());
        for (size_t f = 0; f < fields.size(); ++f) {
            SCOPED_TRACE(fields[f].name);
            const kitbase::FieldPlace kept = fields[f];
            layouts[o].fields = fields;
            fields[f].offset += kept.align;   // moved by a field inserted before it
            EXPECT_NE(kitbase::StampOf(layouts), stamp);
            fields[f] = kept;
            fields[f].size += kept.align;     // widened
            EXPECT_NE(kitbase::StampOf(layouts), stamp);
            fields[f] = kept;
            EXPECT_EQ(kitbase::StampOf(layouts), stamp);
        }
        layouts[o] = original;
        layouts[o].size += original.align;   // a field appended
        EXPECT_NE(kitbase::StampOf(layouts), stamp);
        layouts[o] = original;
    }
}

// Every plug-in built here tells the layout it was built against, which is
// the program's.
TEST(KitbaseLayout, APlugInTellsTheLayoutItWasBuiltAgainst) {
    for (const char* name : {"SampleItem", "BareItem"}) {
        SCOPED_TRACE(name);
        std::string error;
        platform::Module* module =
            platform::Module::Open(std::string(KITBASE_FIXTURE_DIR) + "/" + name + ".so", &error);
        ASSERT_NE(module, nullptr) << error;
        auto layout = reinterpret_cast<TestItemLayoutProc>(module->Symbol("TestItemLayout"));
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(layout(), kitbase::kLayoutStamp);
        EXPECT_TRUE(kitbase::BuiltAgainstThisLayout(*module));
    }
}
