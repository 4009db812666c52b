#include "kitbase/UnusableReply.h"

#include <algorithm>

#include "kitbase/CommandQueries.h"
#include "kitbase/SplitParts.h"
#include "kitbase/StepDevice.h"
#include "kitbase/StringIds.h"
#include "platform/module.h"
#include "platform/strtable.h"

namespace kitbase {
namespace {

// A part is shown whole up to this length: a reply without its separators
// can be one part of thousands of characters.
constexpr int kShownPartLength = 40;

CString KitbaseText(UINT id) { return platform::LoadString(TV_THIS_MODULE(), id); }

// The step's exchange with its device: who answered, what was asked, what
// came back (the list holds the replies of the item's earlier steps too).
struct Exchange {
    CString device;
    StepExchange lists;
};

Exchange StepExchangeOf(const SubModuleLink& link) {
    const StepDevice device = DeviceOfStep(link);
    return {StepDeviceName(link, device), ExchangeOf(link, device)};
}

// The index of the part among a reply's parts: where the item's own split
// of the reply has it (the link's parts), else the first part that reads
// the same; -1 when the reply has no such part.
int PartIndex(const SubModuleLink& link, const CStringArray& replyParts, const char* part) {
    const CStringArray& split = link.m_saParts;
    for (int i = 0; i < split.GetSize() && i < replyParts.GetSize(); ++i)
        if (split[i].c_str() == part && replyParts[i] == part) return i;
    for (int i = 0; i < replyParts.GetSize(); ++i)
        if (replyParts[i] == part) return i;
    return -1;
}

// Where the part lies among the step's replies: on a serial line each query
// of the step has its reply, in order, the last one the last query's;
// elsewhere the step has one reply, to its last query. The last reply that
// holds the part is the one.
struct Found {
    CString query;
    int index = -1;
    int parts = 0;
};

Found FindPart(const SubModuleLink& link, const StepExchange& e, const char* part) {
    if (!e.commands || !part || e.count < 1 || e.count > e.replies->GetSize()) return {};
    CStringArray queries;
    for (const CString& command : *e.commands)
        if (IsQuery(command)) queries.Add(command);
    const int answered = std::min(e.count, std::max(1, static_cast<int>(queries.GetSize())));
    for (int j = answered - 1; j >= 0; --j) {
        CStringArray replyParts;
        SplitPartsOfText(replyParts, (*e.replies)[e.count - answered + j].str());
        const int index = PartIndex(link, replyParts, part);
        if (index < 0) continue;
        const int query = static_cast<int>(queries.GetSize()) - answered + j;
        return {query >= 0 && query < queries.GetSize() ? queries[query] : LastQueryOf(*e.commands), index,
                static_cast<int>(replyParts.GetSize())};
    }
    return {};
}

CString Shown(const char* part) {
    const CString text(part);
    return text.GetLength() <= kShownPartLength ? text : text.Left(kShownPartLength) + "...";
}

}  // namespace

CString UnusablePartText(const SubModuleLink& link, const char* part, ExpectedPart expected) {
    const CString word = Shown(part ? part : "");
    const CString what = KitbaseText(expected == ExpectedPart::HexAddress ? IDS_EXPECTED_HEX : IDS_EXPECTED_NUMBER);
    const Exchange e = StepExchangeOf(link);
    const Found found = FindPart(link, e.lists, part);
    CString text;
    if (found.index < 0)
        text.Format(KitbaseText(IDS_UNUSABLE_PART_BARE), word.c_str(), what.c_str());
    else if (found.parts == 1)
        text.Format(KitbaseText(IDS_UNUSABLE_ANSWER), e.device.c_str(), word.c_str(), found.query.c_str(),
                    what.c_str());
    else
        text.Format(KitbaseText(IDS_UNUSABLE_PART), e.device.c_str(), word.c_str(), what.c_str(), found.index + 1,
                    found.parts, found.query.c_str());
    return text;
}

}  // namespace kitbase
