/*
 * Implements the configurable test item and the application model the report tests run on. The
 * fixture's constructor registers its items by name, and AddStep builds a step's raw parameter and
 * measurement blocks from the sizes the item reports. The load, save and display methods work on
 * such blocks through a SubModuleLink. The count in the parameter block sets the length of the
 * measurement block, so the parameters must be filled in before measurement data is sized, read or
 * written.
 */
#include "tests/document/ReportFixture.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/module.h"
#include "platform/strtable.h"

namespace {

RecordItem::Params& ParamsOf(void* block) { return *static_cast<RecordItem::Params*>(block); }

// Sizing, filling, loading and saving share this clamp, so they agree on the length whatever count
// a file holds: -5 gives 0 values, 1000 gives 64.
int32_t ValueCount(const void* block) {
    return std::clamp(static_cast<const RecordItem::Params*>(block)->count, int32_t{0}, RecordItem::kMaxCount);
}

}  // namespace

RecordItem::RecordItem(const char* name, int sections, int graphicLines)
    : m_name(name), m_sections(sections), m_graphicLines(graphicLines) {}

LONG RecordItem::GetMeasDataSize(void* pParam) {
    if (m_sizeFault == Fault::StandardException) throw std::runtime_error("the item's own fault");
    if (m_sizeFault == Fault::OtherThrow) throw 42;
    return ValueCount(pParam) * static_cast<LONG>(sizeof(double));
}

LONG RecordItem::GetInitParamSize() { return static_cast<LONG>(sizeof(Params)) + m_extraParamBytes; }

void RecordItem::GetName(char* buffer, int length) { std::strncpy(buffer, m_name.c_str(), static_cast<size_t>(length)); }

// The block must hold GetInitParamSize() bytes, as the fill below runs past Params by
// m_extraParamBytes.
void RecordItem::LoadDefaults(void* pParam) {
    Params& p = ParamsOf(pParam);
    p.count = kDefaultCount;
    p.gain = kLoadDefaultsGain;
    std::strcpy(p.label, "default");
    // Appended fields get a default that is not zero.
    if (m_extraParamBytes > 0)
        std::memset(static_cast<char*>(pParam) + sizeof(Params), 0xEE, static_cast<size_t>(m_extraParamBytes));
}

void RecordItem::CommonSettings(void*, void* pCommon) {
    m_commonCalled = true;
    std::memcpy(m_common, pCommon, sizeof(m_common));
}

bool RecordItem::DisplayResult(void* pLink, void*, void*, int section) {
    ++m_resultCalls;
    if (m_resultLines)
        m_resultLines(*static_cast<SubModuleLink*>(pLink), section);
    else
        static_cast<SubModuleLink*>(pLink)->m_Draw.m_nLine += section + 1;
    // True marks the last section and ends the caller's loop: with two sections, section 0 returns
    // false and section 1 returns true.
    return section + 1 >= m_sections;
}

bool RecordItem::DisplayGraphic(void* pLink, void*, void*, int) {
    static_cast<SubModuleLink*>(pLink)->m_Draw.m_nLine += m_graphicLines;
    return true;
}

void RecordItem::LoadParameter(void* pLink, void* pParam) {
    auto* link = static_cast<SubModuleLink*>(pLink);
    Params& p = ParamsOf(pParam);
    link->ReadParam("Count", p.count, kDefaultCount);
    link->ReadParam(m_gainKey.c_str(), p.gain, kReadParamGain);
    link->ReadParam("Label", p.label, sizeof(p.label), '\0');
}

void RecordItem::SaveParameter(void* pLink, void* pParam) {
    auto* link = static_cast<SubModuleLink*>(pLink);
    const Params& p = ParamsOf(pParam);
    // A label may fill its whole array without a zero byte; the extra zeroed byte ends the copy in
    // any case.
    char label[sizeof(p.label) + 1] = {};
    std::memcpy(label, p.label, sizeof(p.label));
    link->WriteParam("Count", p.count);
    link->WriteParam(m_gainKey.c_str(), p.gain);
    link->WriteParam("Label", label);
}

// The length comes from pParam, so the parameters must be loaded first.
void RecordItem::LoadMeasdata(void* pLink, void* pParam, void* pMeas) {
    static_cast<SubModuleLink*>(pLink)->ReadParam("Values", static_cast<double*>(pMeas), ValueCount(pParam), 0.0);
}

void RecordItem::SaveMeasdata(void* pLink, void* pParam, void* pMeas) {
    static_cast<SubModuleLink*>(pLink)->WriteParam("Values", static_cast<const double*>(pMeas), ValueCount(pParam));
}

ReportFixture::ReportFixture() {
    platform::SetAppInstance(TV_THIS_MODULE());
    offsetAndDrift.m_gainKey = "Gain/Loss %";
    // Items and names are added in step, so an item and its name share an index.
    for (RecordItem* item : {&basicInit, &alpha, &beta, &testEnd, &extendedTestEnd, &offsetAndDrift}) {
        app.m_Registry.m_TestItems.Add(item);
        app.m_Registry.m_TestItemNames.Add(item->m_name.c_str());
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "telvano-document-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    m_dir = pattern;
}

ReportFixture::~ReportFixture() {
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(m_dir, ec);
}

void ReportFixture::AddStep(RecordItem& item, int32_t count, double first) {
    const size_t paramSize = static_cast<size_t>(item.GetInitParamSize());
    void* param = std::calloc(1, paramSize);
    item.LoadDefaults(param);
    // Must precede GetMeasDataSize, which reads it: a count of 4 gives 32 bytes.
    ParamsOf(param).count = count;
    const size_t measSize = static_cast<size_t>(item.GetMeasDataSize(param));
    // calloc may return null for size zero, so an empty block still gets one byte, while the size
    // passed on stays 0.
    void* meas = std::calloc(1, measSize ? measSize : 1);
    for (int32_t i = 0; i < ValueCount(param); ++i) static_cast<double*>(meas)[i] = first + i;
    app.m_Document.AddStep(item.m_name.c_str(), param, paramSize, meas, measSize);
}

// A file that cannot be opened reads as an empty string.
std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteWholeFile(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary);
    out << content;
}
