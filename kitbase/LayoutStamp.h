// The layout stamp: a number the compiler derives from the place and size of
// every field of the link object (with its report drawing context) and of
// the item class, and of the records handed between the program, Kitbase
// and the plug-ins beside them. A plug-in reads and writes these fields in
// code compiled into it, at the places its build saw; a plug-in built
// against another layout reads bytes that mean something else there, so a
// verdict it takes may be no verdict at all. The export code of every
// plug-in (PluginExports.h) compiles the stamp into it, and the registry
// skips a plug-in whose stamp is not the program's.
//
// Nothing is bumped by hand: a field inserted, moved, widened or appended
// changes the stamp. The lists below name every field in declaration order,
// and the build checks that they cover their objects whole, so a field
// added to a class and not to its list stops the build here. The link
// object grows only at its end (and its list with it); the offsets the
// plug-ins read are pinned by a test.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "kitbase/ItemFrame.h"
#include "kitbase/ReportDrawContext.h"
#include "kitbase/SubModuleLink.h"
#include "kitbase/TestItems.h"
#include "kitbase/graphaxis.h"

namespace kitbase {

// Where a field lies in its object.
struct FieldPlace {
    const char* name;
    size_t offset;
    size_t size;
    size_t align;
};

// The fields of SubModuleLink, in declaration order.
#define TV_LINK_FIELDS(X)                                                                                    \
    X(m_nAudioState) X(m_nSignallingState) X(m_nLeState) X(m_dwAuxSerialMode) X(m_nInstrumentState)           \
    X(m_strJumpTarget) X(m_nStepAction) X(m_dwStepDelay) X(m_saTesterCommands) X(m_nTesterSendIndex)          \
    X(m_nTesterBytesSent) X(m_saTesterReplies) X(m_nTesterReplyCount) X(m_nTesterReplyLength)                 \
    X(m_strAux1Device) X(m_saAux1Commands) X(m_nAux1SendIndex) X(m_nAux1BytesSent) X(m_saAux1Replies)         \
    X(m_nAux1ReplyCount) X(m_strAux2Device) X(m_saAux2Commands) X(m_nAux2SendIndex) X(m_nAux2BytesSent)       \
    X(m_saAux2Replies) X(m_nAux2ReplyCount) X(m_saAuxSerialCommands) X(m_nAuxSerialSendIndex)                 \
    X(m_nAuxSerialBytesSent) X(m_saAuxSerialReplies) X(m_nAuxSerialReplyCount) X(m_saLeReplies)               \
    X(m_nLeReplyCount) X(m_bLeRequestPending) X(m_nLeRequest) X(m_nLeChannel) X(m_nLeLength) X(m_nLePattern)  \
    X(m_nItem) X(m_nStep) X(m_nItemCount) X(m_bFinished) X(m_nPassedCount) X(m_nFailedCount)                  \
    X(m_nInvalidCount) X(m_bRandomSeeded) X(m_Draw) X(m_szOperator) X(m_szComment) X(m_szHeaderBitmap)        \
    X(m_bExportText) X(m_bExportWord) X(m_bExportExcel) X(m_bExportHtml) X(m_bExportXml)                      \
    X(m_bNanCountsAsFailed) X(m_bLevelModeAuto) X(m_bLeEnabled) X(m_bPrinting) X(m_Attenuation)               \
    X(m_pExporter) X(m_saParts) X(m_strDutName) X(m_strDutSerial) X(m_bUpdateRequest) X(m_strInstrumentId)    \
    X(m_strLanguage) X(m_pszInstrumentOptions) X(m_dwReportOptions) X(m_szReportFilter) X(m_dwRunStartTick)   \
    X(m_dwRunEndTick) X(m_bUseDefaults) X(m_saParamKeys) X(m_saParamValues) X(m_bDutAddressGiven)             \
    X(m_strDutAddress) X(m_dwTesterTimeout) X(m_bWalking) X(m_dwWalkStart) X(m_bWalkExpired)                  \
    X(m_strWalkAwaited) X(m_strWalkSpent) X(m_strFailureNote) X(m_bRefused) X(m_bRefusalEndsRun)           \
    X(m_nClosingStep) X(m_bClosingAfterFault) X(m_bNoteOfFailedRow)

// The fields of ReportDrawContext, in declaration order.
#define TV_DRAW_FIELDS(X)                                                                                    \
    X(m_pDC) X(m_apFont) X(m_nFontHeight) X(m_dPictureScale) X(m_nPageWidth) X(m_nReportWidth)                \
    X(m_nPageHeight) X(m_nViewWidth) X(m_nViewHeight) X(m_nLogPixelsX) X(m_nLogPixelsY) X(m_nLineHeight)      \
    X(m_nRuleOffset) X(m_nCaptionX) X(m_nTextX) X(m_anColumnX) X(m_nLine) X(m_nLinesPerPage) X(m_nPageCount)  \
    X(m_nFirstSection) X(m_nLastSection) X(m_bExportPass) X(m_awSectionLines) X(m_awSectionPad)               \
    X(m_adwSectionStart) X(m_awEntrySections) X(m_strPassPicture) X(m_strFailPicture)

// The fields of TestItems, of the common-settings record and of a chart
// axis, in declaration order.
#define TV_ITEM_FIELDS(X) X(m_hInstance) X(m_pLink)
#define TV_COMMON_FIELDS(X) \
    X(m_dInputAttenuation) X(m_dOutputAttenuation) X(m_nConnector) X(m_dwApplyMask) X(m_nChannel)
#define TV_AXIS_FIELDS(X) X(min) X(max) X(step) X(format)

#define TV_FIELD_PLACE(Type, field) \
    ::kitbase::FieldPlace{#field, offsetof(Type, field), sizeof(Type::field), alignof(decltype(Type::field))},
#define TV_LINK_PLACE(field) TV_FIELD_PLACE(SubModuleLink, field)
#define TV_DRAW_PLACE(field) TV_FIELD_PLACE(ReportDrawContext, field)
#define TV_ITEM_PLACE(field) TV_FIELD_PLACE(TestItems, field)
#define TV_COMMON_PLACE(field) TV_FIELD_PLACE(CommonSettingsRecord, field)
#define TV_AXIS_PLACE(field) TV_FIELD_PLACE(graphaxis, field)

// The link object and the item class have virtual operations, so they are
// no standard-layout classes; the compiler still places their fields
// statically (there is no virtual base), which is all offsetof needs here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
inline constexpr FieldPlace kLinkFields[] = {TV_LINK_FIELDS(TV_LINK_PLACE)};
inline constexpr FieldPlace kDrawFields[] = {TV_DRAW_FIELDS(TV_DRAW_PLACE)};
inline constexpr FieldPlace kItemFields[] = {TV_ITEM_FIELDS(TV_ITEM_PLACE)};
inline constexpr FieldPlace kCommonFields[] = {TV_COMMON_FIELDS(TV_COMMON_PLACE)};
inline constexpr FieldPlace kAxisFields[] = {TV_AXIS_FIELDS(TV_AXIS_PLACE)};
#pragma GCC diagnostic pop

// One object's layout: its fields, where the first one may lie (after the
// pointer to the table of virtual operations in a class that has one), and
// the object's size and alignment.
struct ObjectLayout {
    std::span<const FieldPlace> fields;
    size_t fieldsStart;
    size_t size;
    size_t align;
};

constexpr size_t AlignUp(size_t at, size_t align) { return (at + align - 1) / align * align; }

// The fields follow each other as the compiler lays out a class whose
// fields are exactly these, in this order: each where the one before ends,
// rounded up to its alignment, and the object ends after the last one.
constexpr bool CoversWhole(const ObjectLayout& o) {
    size_t end = o.fieldsStart;
    for (const FieldPlace& f : o.fields) {
        if (f.offset != AlignUp(end, f.align)) return false;
        end = f.offset + f.size;
    }
    return AlignUp(end, o.align) == o.size;
}

#define TV_OBJECT_LAYOUT(Type, fields, start) ::kitbase::ObjectLayout{fields, start, sizeof(Type), alignof(Type)}

inline constexpr ObjectLayout kLinkLayout = TV_OBJECT_LAYOUT(SubModuleLink, kLinkFields, sizeof(void*));
inline constexpr ObjectLayout kDrawLayout = TV_OBJECT_LAYOUT(ReportDrawContext, kDrawFields, 0);
inline constexpr ObjectLayout kItemLayout = TV_OBJECT_LAYOUT(TestItems, kItemFields, sizeof(void*));
inline constexpr ObjectLayout kCommonLayout = TV_OBJECT_LAYOUT(CommonSettingsRecord, kCommonFields, 0);
inline constexpr ObjectLayout kAxisLayout = TV_OBJECT_LAYOUT(graphaxis, kAxisFields, 0);
// Kitbase's item frame adds fields of its own to the item class of every
// plug-in built on it; its size is what the plug-in's fields follow.
inline constexpr ObjectLayout kFrameLayout = ObjectLayout{{}, sizeof(ItemFrameBase), sizeof(ItemFrameBase),
                                                          alignof(ItemFrameBase)};

static_assert(CoversWhole(kLinkLayout), "TV_LINK_FIELDS must name every field of SubModuleLink, in declaration "
                                        "order; a new field goes at the end of both");
static_assert(CoversWhole(kDrawLayout), "TV_DRAW_FIELDS must name every field of ReportDrawContext, in order");
static_assert(CoversWhole(kItemLayout), "TV_ITEM_FIELDS must name every field of TestItems, in order");
static_assert(CoversWhole(kCommonLayout), "TV_COMMON_FIELDS must name every field of CommonSettingsRecord, in order");
static_assert(CoversWhole(kAxisLayout), "TV_AXIS_FIELDS must name every field of graphaxis, in order");

// 64-bit FNV-1a over the numbers of the layouts, each in eight bytes.
constexpr uint64_t StampWord(uint64_t hash, uint64_t word) {
    for (int i = 0; i < 8; ++i) {
        hash ^= (word >> (8 * i)) & 0xFF;
        hash *= 0x100000001B3ull;
    }
    return hash;
}

constexpr uint64_t StampOf(std::span<const ObjectLayout> layouts) {
    uint64_t hash = 0xCBF29CE484222325ull;
    for (const ObjectLayout& o : layouts) {
        hash = StampWord(hash, o.fields.size());
        for (const FieldPlace& f : o.fields) {
            hash = StampWord(hash, f.offset);
            hash = StampWord(hash, f.size);
        }
        hash = StampWord(hash, o.size);
        hash = StampWord(hash, o.align);
    }
    return hash;
}

inline constexpr ObjectLayout kSharedLayouts[] = {kLinkLayout, kDrawLayout,   kItemLayout,
                                                  kFrameLayout, kCommonLayout, kAxisLayout};

// The stamp of the layout this code is built against.
inline constexpr uint64_t kLayoutStamp = StampOf(kSharedLayouts);

}  // namespace kitbase
