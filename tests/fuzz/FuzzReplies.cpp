// Replies of instruments and DUTs as arbitrary bytes: the completion rules
// of byte-wise serial replies (modem answers, HCI packets) fed one byte at a
// time, the splitting of a reply into parts and the evaluation rule on each
// part, and the parameter store's texts: a key made into a tag, a value
// escaped and decoded (what is written must read back equal) and arbitrary
// stored values read as every type.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "app/engine/bus/BusChannels.h"
#include "app/engine/run/SequencerThread.h"
#include "app/engine/app/TelvanoApp.h"
#include "kitbase/ItemFrame.h"
#include "kitbase/SubModuleLink.h"
#include "kitbase/XmlTag.h"
#include "platform/runhost.h"
#include "tests/fuzz/FuzzEntry.h"

namespace {

enum Kind : uint8_t { kModem, kHci, kParts, kStore, kStoredValues, kKinds };

struct Evaluator : kitbase::ItemFrameBase {
    Evaluator() { m_pLink = &link; }
    using ItemFrameBase::Judge;
    using ItemFrameBase::ReplyPart;
    using ItemFrameBase::SplitLastReply;
    SubModuleLink link;
};

struct Station {
    platform::RecordingRunHost host;
    platform::ScopedRunHost scopedHost{&host};
    CTelvanoApp app;
    SequencerThread sequencer{app};
    Evaluator judge;
};

Station& TheStation() {
    static Station station;
    return station;
}

void ModemCompletion(Station& s, const std::string& bytes) {
    BYTE* buffer = s.app.m_pReceiveBuffer.get();
    s.app.m_nReceived = 0;
    for (char c : bytes) {
        if (s.app.m_nReceived >= MAX_REPLY_BYTES) return;
        buffer[s.app.m_nReceived++] = static_cast<BYTE>(c);
        if (!s.sequencer.m_exchange.IsModemReplyComplete()) continue;
        const std::string reply(reinterpret_cast<const char*>(buffer), static_cast<size_t>(s.app.m_nReceived));
        FuzzCheck(reply.back() == '\r', "a modem reply complete without its end");
        s.app.m_nReceived = 0;
    }
}

void HciCompletion(Station& s, const std::string& bytes) {
    BYTE* buffer = s.app.m_pReceiveBuffer.get();
    s.app.m_nReceived = 0;
    for (char c : bytes) {
        if (s.app.m_nReceived >= MAX_REPLY_BYTES) return;
        buffer[s.app.m_nReceived++] = static_cast<BYTE>(c);
        if (!s.sequencer.m_exchange.IsHciPacketComplete()) {
            FuzzCheck(s.app.m_nReceived >= 0 && s.app.m_nReceived <= MAX_REPLY_BYTES, "a count off the buffer");
            continue;
        }
        // A complete packet is exactly as long as its header says.
        const int n = s.app.m_nReceived;
        int expected = -1;
        switch (buffer[0]) {
            case 1: expected = 4 + buffer[3]; break;
            case 2: expected = 5 + (buffer[3] | buffer[4] << 8); break;
            case 3: expected = 4 + buffer[3]; break;
            case 4: expected = 3 + buffer[2]; break;
        }
        FuzzCheck(n == expected, "an HCI packet complete at another length");
        s.app.m_nReceived = 0;
    }
}

void PartsAndJudging(Station& s, const std::string& text, uint8_t choice) {
    SubModuleLink& link = s.judge.link;
    link.m_saTesterReplies.RemoveAll();
    link.m_saTesterReplies.Add(CString(text.c_str()));
    link.m_nTesterReplyCount = 1;
    const int count = s.judge.SplitLastReply();
    FuzzCheck(count == link.m_saParts.GetSize(), "a part count other than the parts");
    // The parts with their separators give the reply back (the end of a
    // reply that ends in a separator is no part).
    std::string joined;
    const std::string reply = CString(text.c_str()).str();
    for (int i = 0; i < count; ++i) {
        joined += link.m_saParts[i].str();
        if (joined.size() < reply.size()) joined += reply[joined.size()];
    }
    FuzzCheck(joined == reply, "the parts are not the reply");

    const kitbase::Limits limits[] = {{}, {-10.0, 10.0}, {std::nullopt, 0.5}, {1.0, std::nullopt}};
    const kitbase::Limits& l = limits[choice % 4];
    for (int i = -1; i <= count; ++i) {
        // Each part is judged as a step of its own: a refusal ends only its step.
        kitbase::BeginStepWithoutRefusal(link);
        double value = 0;
        uint8_t passed = 7, executed = 7;
        const int invalidBefore = link.m_nInvalidCount;
        const int failedBefore = link.m_nFailedCount;
        const kitbase::Verdict v = s.judge.Judge(s.judge.ReplyPart(i), l, value, passed, executed);
        const kitbase::ReplyValue kind = kitbase::ClassifyReplyPart(s.judge.ReplyPart(i));
        FuzzCheck((v == kitbase::Verdict::Refused) == kind.IsUnusable(), "a part refused by another rule");
        if (v == kitbase::Verdict::Refused) {
            FuzzCheck(executed == 7 && passed == 7 && value == 0 && link.m_nFailedCount == failedBefore + 1,
                      "a refused part stored or not counted once");
            continue;
        }
        if (v == kitbase::Verdict::Invalid) {
            FuzzCheck(executed == 0xFF && link.m_nInvalidCount == invalidBefore + 1, "an invalid part not counted");
            continue;
        }
        FuzzCheck(executed == 1, "a judged part not executed");
        const bool inside = (!l.low || *l.low <= value) && (!l.high || value <= *l.high);
        FuzzCheck((v == kitbase::Verdict::Passed) == inside && passed == (inside ? 1 : 0), "a verdict off its limits");
    }
}

void Store(Station& s, const std::string& input) {
    SubModuleLink& link = s.judge.link;
    const size_t split = input.find('\0');
    const std::string key = input.substr(0, std::min<size_t>(split, 64));
    const std::string value = split == std::string::npos ? std::string() : input.substr(split + 1);
    const std::string plain = value.substr(0, value.find('\0'));

    CString tag;
    link.ConvertToTag(tag, key.c_str());
    // A character becomes at most a word between underscores ("_backslash_").
    FuzzCheck(tag.GetLength() <= 12 * std::max<int>(1, static_cast<int>(key.size())), "a tag out of all measure");
    // Every tag is an XML element name: cleaning it again changes nothing.
    FuzzCheck(kitbase::XmlElementName(tag.str()) == tag.str(), "a tag that is no XML name");

    link.m_saParamKeys.RemoveAll();
    link.m_saParamValues.RemoveAll();
    link.m_bUseDefaults = 1;
    link.WriteParam(key.c_str(), plain.c_str());
    std::vector<char> buffer(plain.size() + 1, 'x');
    link.ReadParam(key.c_str(), buffer.data(), static_cast<LONG>(buffer.size()), '?');
    FuzzCheck(std::string(buffer.data()) == plain, "an escaped value decodes to another text");
    // A shorter buffer gets the start of it, terminated.
    if (!plain.empty()) {
        std::vector<char> shorter(plain.size(), 'x');
        link.ReadParam(key.c_str(), shorter.data(), static_cast<LONG>(shorter.size()), '?');
        FuzzCheck(std::string(shorter.data()) == plain.substr(0, plain.size() - 1), "a cut value is not the start");
    }
}

void StoredValues(Station& s, const std::string& value) {
    SubModuleLink& link = s.judge.link;
    link.m_saParamKeys.RemoveAll();
    link.m_saParamValues.RemoveAll();
    link.m_saParamKeys.Add("Value");
    link.m_saParamValues.Add(CString(value.c_str()));
    link.m_bUseDefaults = 1;
    char c;
    uint8_t u8[3];
    uint16_t u16[3];
    int32_t i32[3];
    uint32_t u32[3];
    float f[3];
    double d[3];
    bool b[3];
    char text[9];
    link.ReadParam("Value", c, 'c');
    link.ReadParam("Value", u8[0], 1);
    link.ReadParam("Value", u16[0], 1);
    link.ReadParam("Value", i32[0], 1);
    link.ReadParam("Value", u32[0], 1u);
    link.ReadParam("Value", f[0], 1.0f);
    link.ReadParam("Value", d[0], 1.0);
    link.ReadParam("Value", b[0], true);
    link.ReadParam("Value", u8, 3, 1);
    link.ReadParam("Value", u16, 3, 1);
    link.ReadParam("Value", i32, 3, 1);
    link.ReadParam("Value", u32, 3, 1u);
    link.ReadParam("Value", f, 3, 1.0f);
    link.ReadParam("Value", d, 3, 1.0);
    link.ReadParam("Value", b, 3, true);
    link.ReadParam("Value", text, sizeof text, '?');
    FuzzCheck(std::memchr(text, '\0', sizeof text) != nullptr, "a text field without its end");
}

}  // namespace

// Input: one byte choosing what is fed (and, for the evaluation, the
// limits), then the bytes.
void FuzzFeed(const uint8_t* data, size_t size) {
    if (size < 1) return;
    Station& s = TheStation();
    s.host.Clear();
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % kKinds) {
        case kModem: ModemCompletion(s, bytes); break;
        case kHci: HciCompletion(s, bytes); break;
        case kParts: PartsAndJudging(s, bytes, data[0] / kKinds); break;
        case kStore: Store(s, bytes); break;
        case kStoredValues: StoredValues(s, bytes); break;
    }
}

std::vector<std::string> FuzzSeeds() {
    using namespace std::string_literals;
    auto seed = [](Kind kind, const std::string& bytes) { return std::string(1, static_cast<char>(kind)) + bytes; };
    return {
        seed(kModem, "AT\rOK\r\nATD123\rCONNECT 9600\r+++NO CARRIER\rERROR\r"),
        seed(kHci, "\x04\x0e\x04\x01\x03\x0c\x00\x01\x03\x0c\x00\x02\x01\x00\x02\x00\xaa\xbb\x07\x04\x05\x00"s),
        seed(kParts, "-12.5,NAN;3e2,,  7;abc;1.0e-3"),
        seed(static_cast<Kind>(kParts + kKinds), "0.5;10;NAN;-11"),
        seed(kStore, "Level (dBm) +3 @ 2:1\0a<b>&c 'q' \"d\" &#200; \xb5\xff"s),
        seed(kStore, "1st key &amp;\0&amp;lt;"s),
        seed(kStoredValues, "1;2.5;-3;x;4294967296;&#181;"),
    };
}
