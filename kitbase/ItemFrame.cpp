/*
 * Works for a test item on the shared link: it queues tester and generator commands there, reads
 * the last reply back, splits it into parts, and turns parts into measured values, verdict bytes
 * and counts. The parts live in the link's m_saParts, so SplitLastReply has to run before
 * ReplyPart, and the next split replaces them. A refusal ends the counting: once Refused() holds,
 * JudgeValue, CountVerdict and CountInvalid change nothing. DemoValue does not ask and counts
 * regardless.
 */
#include "kitbase/ItemFrame.h"

#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "kitbase/ReplyValue.h"
#include "kitbase/SplitParts.h"
#include "platform/numbers.h"
#include "platform/strtable.h"

namespace kitbase {
namespace {

// Texts the frame compares and copies are cut like the fixed buffers they
// were loaded into: a name into 80 characters, a default description into 40.
constexpr size_t kNameBuffer = 80;
constexpr size_t kDescriptionBuffer = 40;

// A command's text from its printf form, with C locale numbers.
CString FormatCommand(const char* format, va_list args) {
    char command[512];
    platform::FormatCV(command, sizeof command, format, args);
    return CString(command);
}

}  // namespace

// strncpy fills the unused width with zeros, so no bytes of a longer old text stay behind: AB in a
// width of 5 gives A, B and three zeros. A null text empties the field.
void CopyToField(char* field, size_t width, const char* text) {
    if (!field || width == 0) return;
    std::strncpy(field, text ? text : "", width - 1);
    field[width - 1] = '\0';
}

CString FieldText(const char* field, size_t width) {
    return CString(field, static_cast<int>(strnlen(field, width)));
}

bool IsDefaultDescription(HINSTANCE module, const char* field, size_t width, UINT defaultId) {
    if (width == 0) return false;
    // The last byte is the terminator's place and is not read as text, matching what CopyToField
    // leaves.
    const CString stored = FieldText(field, width - 1);
    // A block made while the program spoke the other language holds that
    // language's text.
    const CString defaults[] = {platform::LoadString(module, defaultId),
                                platform::LoadString(module, defaultId, platform::Language::English),
                                platform::LoadString(module, defaultId, platform::Language::German)};
    for (size_t i = 0; i < std::size(defaults); ++i) {
        // The first text, looked up without naming a language, is compared even when empty, so an
        // empty field then counts as default. An empty English or German text is skipped, since it
        // would make a cleared field match.
        if (i > 0 && defaults[i].IsEmpty()) continue;
        char defaultText[kDescriptionBuffer] = {};
        CopyToField(defaultText, sizeof defaultText, defaults[i]);
        if (std::strcmp(stored.c_str(), defaultText) == 0) return true;
    }
    return false;
}

CString ShownDescription(HINSTANCE module, const char* field, size_t width, UINT defaultId) {
    if (!IsDefaultDescription(module, field, width, defaultId)) return FieldText(field, width);
    // The width is at least 1 here, because IsDefaultDescription gives false for 0.
    std::vector<char> shown(width, '\0');
    CopyToField(shown.data(), shown.size(), platform::LoadString(module, defaultId));
    return FieldText(shown.data(), shown.size());
}

// Collects up to three digits from the fourth part of the identity, skipping other characters and
// leading zeros: V02.15 gives 215, 3.10.4 gives 310. Zeros alone give 0, which anyDigit tells
// apart from a part without digits, where nothing is returned.
std::optional<int> FirmwareNumber(const CString& identity) {
    constexpr int kFirmwareField = 3;
    CStringArray fields;
    SplitParts(fields, identity);
    if (fields.GetSize() <= kFirmwareField) return std::nullopt;
    int number = 0;
    int digits = 0;
    bool anyDigit = false;
    for (const char* p = fields[kFirmwareField].c_str(); *p && digits < 3; ++p) {
        if (*p < '0' || *p > '9') continue;
        anyDigit = true;
        if (digits == 0 && *p == '0') continue;   // a leading zero pads the version
        number = number * 10 + (*p - '0');
        ++digits;
    }
    if (!anyDigit) return std::nullopt;
    return number;
}

CString ItemFrameBase::String(UINT id) const { return platform::LoadString(m_hInstance, id); }

// Only ger and eng, in either letter case, pick a fixed language; another code, an empty one or a
// null link falls back to the lookup that String uses.
CString ItemFrameBase::StringInLinkLanguage(UINT id) const {
    const CString code = m_pLink ? m_pLink->m_strLanguage : CString();
    if (code.CompareNoCase("ger") == 0) return platform::LoadString(m_hInstance, id, platform::Language::German);
    if (code.CompareNoCase("eng") == 0) return platform::LoadString(m_hInstance, id, platform::Language::English);
    return platform::LoadString(m_hInstance, id);
}

void ItemFrameBase::NameFromString(char* buffer, int length, UINT id) const {
    NameFromText(buffer, length, String(id));
}

void ItemFrameBase::NameFromText(char* buffer, int length, const char* name) const {
    char name80[kNameBuffer] = {};
    CopyToField(name80, sizeof name80, name);
    if (buffer && length > 0) std::strncpy(buffer, name80, static_cast<size_t>(length));
}

// Writes to the caller's field: its last byte is zeroed first, because the field itself is
// returned and read as a terminated string. Null stands for a default text.
char* ItemFrameBase::DescriptionOrNull(char* field, size_t width, UINT defaultId) const {
    if (width == 0) return nullptr;
    field[width - 1] = '\0';
    return IsDefaultDescription(m_hInstance, field, width, defaultId) ? nullptr : field;
}

CString ItemFrameBase::CaptionWithDescription(UINT captionId, char* field, size_t width, UINT defaultId) const {
    CString caption = String(captionId);
    const char* own = DescriptionOrNull(field, width, defaultId);
    if (own && *own) {
        CString named;
        named.Format(" (%s)", own);
        caption += named;
    }
    return caption;
}

bool ItemFrameBase::CheckInstrumentState(int stateNumber, UINT messageId, RefusalWay way) {
    if (m_pLink->m_nInstrumentState == stateNumber) {
        // The check has a side effect: a match clears m_bFinished, so calling it after that flag
        // was set undoes the setting.
        m_pLink->m_bFinished = 0;
        return true;
    }
    Refuse(messageId, way);
    return false;
}

void ItemFrameBase::Refuse(UINT messageId, RefusalWay way) {
    RefuseWithText(way == RefusalWay::MainWindow ? String(messageId) : StringInLinkLanguage(messageId));
}

void ItemFrameBase::RefuseWithText(const CString& text) { RefuseRun(*m_pLink, text); }

void ItemFrameBase::RefuseMarkedRow(const CString& text) { kitbase::RefuseMarkedRow(*m_pLink, text); }

bool ItemFrameBase::CheckOption(const char* code, UINT messageId, RefusalWay way) {
    const char* options = m_pLink->m_pszInstrumentOptions;
    if (options && code && std::strstr(options, code)) return true;
    Refuse(messageId, way);
    return false;
}

void ItemFrameBase::QueueTester(const char* command) { QueueTesterWithState(m_pLink->m_nInstrumentState, command); }

void ItemFrameBase::QueueTesterF(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const CString command = FormatCommand(format, args);
    va_end(args);
    QueueTester(command);
}

void ItemFrameBase::QueueTesterWithStateF(int stateNumber, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const CString command = FormatCommand(format, args);
    va_end(args);
    QueueTesterWithState(stateNumber, command);
}

// "<state>;<command>", put together without a format: a sweep queues tens
// of thousands of commands, microseconds apart.
// The text is made at its full length once and written in place.
void ItemFrameBase::QueueTesterWithState(int stateNumber, const char* command) {
    char number[16];
    const auto end = std::to_chars(number, number + sizeof number, stateNumber).ptr;
    const size_t digits = static_cast<size_t>(end - number);
    const size_t length = command ? std::strlen(command) : 0;
    // The text starts as semicolons throughout and the copies overwrite all but the separator:
    // state 21 with *OPC? takes 2 + 1 + 5 = 8 characters. A null command leaves the state and
    // separator alone.
    std::string text(digits + 1 + length, ';');
    std::memcpy(text.data(), number, digits);
    if (length > 0) std::memcpy(text.data() + digits + 1, command, length);
    m_pLink->m_saTesterCommands.Add(CString(std::move(text)));
}

void ItemFrameBase::QueueGeneratorTo(const CString& device, const char* command) {
    m_pLink->m_strAux1Device = device;
    m_pLink->m_saAux1Commands.Add(CString(command));
}

const char* ItemFrameBase::LastGeneratorReply() const {
    const int count = m_pLink->m_nAux1ReplyCount;
    // The count, not the list's size, tells which reply is last: count 2 with five entries gives
    // entry 1. A count of 0 or one beyond the list gives null.
    if (count < 1 || count > m_pLink->m_saAux1Replies.GetSize()) return nullptr;
    return m_pLink->m_saAux1Replies[count - 1];
}

bool ItemFrameBase::CheckGeneratorStatus(UINT messageId, RefusalWay way) {
    const ReplyValue status = ClassifyReplyPart(LastGeneratorReply());
    if (status.IsNumber() && status.number == 0.0) return true;
    Refuse(messageId, way);
    return false;
}

CString ItemFrameBase::FormatGeneratorCommand(const char* format, va_list args) { return FormatCommand(format, args); }

void ItemFrameBase::QueueHoppingScheme(int32_t scheme) {
    if (scheme == 0) QueueTester("PROC:SIGN:HSCH EUSA;*OPC?");
    else if (scheme == 1) QueueTester("PROC:SIGN:HSCH RXTX;*OPC?");
}

// Each branch puts its single *OPC? on its last command, so the group holds one query. A scenario
// other than 0 and 1 queues nothing.
void ItemFrameBase::QueueDutTestMode(int32_t scenario, const char* pattern) {
    if (scenario == 0) {
        QueueTester("PROC:SSIG:TMOD:TMTY TXT");
        QueueTesterF("PROC:SSIG:TMOD:TXT:PATT %s;*OPC?", pattern);
    } else if (scenario == 1) {
        QueueTester("PROC:SSIG:TMOD:TMTY LBT");
        QueueTesterF("PROC:SSIG:TMOD:LBT:PATT %s", pattern);
        QueueTester("PROC:SSIG:TMOD:LBT:WHIT OFF;*OPC?");
    }
}

const char* ItemFrameBase::LastReply() const {
    const int count = m_pLink->m_nTesterReplyCount;
    if (count < 1 || count > m_pLink->m_saTesterReplies.GetSize()) return nullptr;
    return m_pLink->m_saTesterReplies[count - 1];
}

bool ItemFrameBase::LastReplyIsWholeWord(const char* word) const { return IsWholeWord(LastReply(), word); }

bool ItemFrameBase::LastReplyIs(const char* word) const { return LastReplyIsWholeWord(word); }

bool ItemFrameBase::LastReplyBeginsWithWord(const char* word) const { return BeginsWithWord(LastReply(), word); }

bool ItemFrameBase::LastReplyPartIsWholeWord(int index, const char* word) const {
    return PartIsWholeWord(LastReply(), index, word);
}

int ItemFrameBase::SplitLastReply() {
    const char* reply = LastReply();
    if (!reply) {
        // Without this, ReplyPart would still give the parts of an earlier reply.
        m_pLink->m_saParts.RemoveAll();
        return 0;
    }
    // The reply lies in its own list, never among the parts: it is split
    // where it lies, up to its first NUL as a copy of it would be.
    SplitPartsOfText(m_pLink->m_saParts, reply);
    return m_pLink->m_saParts.GetSize();
}

const char* ItemFrameBase::ReplyPart(int index) const {
    if (index < 0 || index >= m_pLink->m_saParts.GetSize()) return nullptr;
    return m_pLink->m_saParts[index];
}

void ItemFrameBase::RefuseUnlessConnected(UINT messageId) {
    if (!LastReplyIsWholeWord("CONN")) Refuse(messageId);
}

// A NaN passes as a reading, while an unusable part refuses the run. After a refusal the part is
// not looked at, so a second bad part adds no second refusal.
ReplyValue ItemFrameBase::ReadPart(const char* part) {
    if (Refused()) return {};
    const ReplyValue reading = ClassifyReplyPart(part);
    if (reading.IsUnusable()) RefuseUnusablePart(part);
    return reading;
}

bool ItemFrameBase::PartsUsable(std::initializer_list<int> indices) {
    for (const int index : indices) ReadReplyPart(index);
    return !Refused();
}

bool ItemFrameBase::PartRangeUsable(int first, int count) {
    for (int index = first; index < first + count && !Refused(); ++index) ReadReplyPart(index);
    return !Refused();
}

bool ItemFrameBase::ReadTracePoints(const CStringArray& parts, int count, double* points, double gap, double divisor) {
    const auto part = [&](int i) { return i < parts.GetSize() ? parts[i].c_str() : nullptr; };
    // The first pass checks the parts before a point is stored, so a bad last part leaves points
    // untouched. Parts beyond a short list are read as null.
    for (int i = 0; i < count && !Refused(); ++i) ReadPart(part(i));
    if (Refused()) return false;
    for (int i = 0; i < count; ++i) {
        const ReplyValue point = ClassifyReplyPart(part(i));
        // A NaN becomes gap undivided; a number is scaled, so 250 with divisor 100 gives 2.5.
        points[i] = point.IsNumber() ? point.number / divisor : gap;
    }
    return true;
}

// Stricter than ReadPart: a NaN refuses the run here too, so a returned value is a number.
std::optional<double> ItemFrameBase::RequireNumber(const char* part) {
    if (Refused()) return std::nullopt;
    const ReplyValue reading = ClassifyReplyPart(part);
    if (reading.IsNumber()) return reading.number;
    RefuseUnusablePart(part);
    return std::nullopt;
}

// Surplus parts are accepted; fewer than count refuse the run.
bool ItemFrameBase::SplitReplyOfAtLeast(int count) {
    if (SplitLastReply() >= count) return true;
    RefuseUnusableReply();
    return false;
}

void ItemFrameBase::RefuseUnusableReply() {
    if (m_unusableReplyId != 0)
        Refuse(m_unusableReplyId);
    else
        kitbase::RefuseUnusableReply(*m_pLink);
}

void ItemFrameBase::RefuseUnusablePart(const char* part, ExpectedPart expected) {
    if (!part) RefuseUnusableReply();
    else if (!Refused()) RefuseWithText(UnusablePartText(*m_pLink, part, expected));
}

// The scale is applied before the limits, so limits and value share one unit: a reply of 0.25 with
// scale 100 is judged and stored as 25. A NaN or a refusal leaves value and passed as they were.
Verdict ItemFrameBase::Judge(const char* part, const Limits& limits, double& value, uint8_t& passed,
                             uint8_t& executed, double scale) {
    const ReplyValue reading = ReadPart(part);
    switch (reading.kind) {
    case ReplyKind::Unusable: return Verdict::Refused;
    case ReplyKind::Nan: CountInvalid(executed); return Verdict::Invalid;
    case ReplyKind::Number: break;
    }
    return JudgeValue(reading.number * scale, limits, value, passed, executed);
}

Verdict ItemFrameBase::JudgeStoringNan(const char* part, const Limits& limits, double& value, uint8_t& passed,
                                       uint8_t& executed, double scale) {
    const ReplyValue reading = ReadPart(part);
    if (reading.IsUnusable()) return Verdict::Refused;
    // Stored before Judge runs, since Judge does not touch value for a NaN. Reading the part twice
    // is harmless to the counts, as ReadPart counts nothing.
    value = reading.number * scale;
    return Judge(part, limits, value, passed, executed, scale);
}

Verdict ItemFrameBase::JudgeLargerOf(const char* first, const char* second, const Limits& limits, double& value,
                                     uint8_t& passed, uint8_t& executed) {
    const ReplyValue a = ReadPart(first);
    const ReplyValue b = ReadPart(second);
    if (a.IsUnusable() || b.IsUnusable()) return Verdict::Refused;
    // Larger by magnitude with the sign kept: -7 and 5 give -7, and equal magnitudes give the
    // first.
    value = std::fabs(b.number) > std::fabs(a.number) ? b.number : a.number;
    // One NaN of the two makes the result invalid; value is already stored, passed stays
    // untouched.
    if (a.IsNan() || b.IsNan()) {
        CountInvalid(executed);
        return Verdict::Invalid;
    }
    return JudgeValue(value, limits, value, passed, executed);
}

Verdict ItemFrameBase::JudgeValue(double measured, const Limits& limits, double& value, uint8_t& passed,
                                  uint8_t& executed) {
    if (Refused()) return Verdict::Refused;
    executed = 1;
    value = measured;
    // Both limits are inclusive and an absent one does not bind: low 10 without a high passes 10
    // and 500 and fails 9.9. A NaN passed in as measured compares false, so it fails as soon as
    // one limit is set.
    const bool ok = (!limits.low || *limits.low <= value) && (!limits.high || value <= *limits.high);
    passed = ok ? 1 : 0;
    ++(ok ? m_pLink->m_nPassedCount : m_pLink->m_nFailedCount);
    return ok ? Verdict::Passed : Verdict::Failed;
}

void ItemFrameBase::CountVerdict(bool passed) {
    if (Refused()) return;
    ++(passed ? m_pLink->m_nPassedCount : m_pLink->m_nFailedCount);
}

void ItemFrameBase::CountInvalid(uint8_t& executed) {
    if (Refused()) return;
    executed = 0xFF;
    ++m_pLink->m_nInvalidCount;
}

// The bounds are the range handed to Randomize, not limits: passed is set to 1 without a
// comparison, so the caller has to choose a range that suits the row's limits.
void ItemFrameBase::DemoValue(double low, double high, double& value, uint8_t& passed, uint8_t& executed) {
    value = m_pLink->Randomize(low, high);
    passed = 1;
    executed = 1;
    ++m_pLink->m_nPassedCount;
}

}  // namespace kitbase
