// The one rule by which a part of a tester's reply becomes a value. A part
// the item reads as a number is one of three kinds:
// - a number: one decimal number in the C locale, blanks around it allowed;
// - "NAN": the tester's own answer for a value it could not measure
//   (exactly these three capitals, blanks around them allowed); the result
//   is invalid and counts as the end item's "NAN Counts As Failed" says;
// - unusable: anything else ("ERR", "nan", "abc", an empty part, "1.2.3",
//   a part the reply lacks). Nothing was measured and nothing can be judged:
//   the item refuses (ItemFrameBase::ReadPart), so the DUT never passes on it.
//   Its message names a part the reply holds for what it is, with the query
//   it answered (UnusableReply.h); a part the reply lacks is a reply of too
//   few values.
#pragma once

namespace kitbase {

enum class ReplyKind { Number, Nan, Unusable };

struct ReplyValue {
    ReplyKind kind = ReplyKind::Unusable;
    double number = 0.0;   // the value of a Number, 0 otherwise

    bool IsNumber() const { return kind == ReplyKind::Number; }
    bool IsNan() const { return kind == ReplyKind::Nan; }
    bool IsUnusable() const { return kind == ReplyKind::Unusable; }
};

// A missing part (null) is unusable.
ReplyValue ClassifyReplyPart(const char* part);

}  // namespace kitbase
