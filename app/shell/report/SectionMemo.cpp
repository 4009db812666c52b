/*
 * Counts the lines of report sections for a layout pass, replaying a step when its inputs differ
 * from the copies kept. A Pass first aligns the memo with its key and step count. Answer then
 * serves results and graphics alike: it either adds a remembered count to the draw context's
 * m_nLine, or replays the section and measures how far that line moved.
 */
#include "app/shell/report/SectionMemo.h"

#include <cstring>

#include "kitbase/ReportDrawContext.h"

namespace reportlayout {

namespace {

bool SameBytes(const std::vector<unsigned char>& kept, const void* block, size_t size) {
    if (kept.size() != size) return false;
    if (size == 0) return true;
    return block && std::memcmp(kept.data(), block, size) == 0;
}

void Keep(std::vector<unsigned char>& kept, const void* block, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(block);
    // A missing block with a nonzero size is kept as zeros, but SameBytes does not match a null
    // block of that size, so such a step is renewed in each pass.
    if (bytes)
        kept.assign(bytes, bytes + size);
    else
        kept.assign(size, 0);
}

}  // namespace

void SectionMemo::Forget() {
    m_key.clear();
    m_steps.clear();
}

bool SectionMemo::Matches(const Step& step, const StepInputs& inputs) {
    return step.name == inputs.name && step.failureNote == inputs.failureNote &&
           SameBytes(step.param, inputs.param, inputs.paramSize) && SameBytes(step.meas, inputs.meas, inputs.measSize);
}

void SectionMemo::Renew(Step& step, const StepInputs& inputs) {
    step.name = inputs.name;
    step.failureNote = inputs.failureNote;
    Keep(step.param, inputs.param, inputs.paramSize);
    Keep(step.meas, inputs.meas, inputs.measSize);
    step.result = Part{};
    step.graphic = Part{};
}

SectionMemo::Pass::Pass(SectionMemo& memo, ReplaySource& inner, Inputs& inputs, ReportDrawContext& draw,
                        const std::string& key)
    : m_memo(memo), m_inner(inner), m_inputs(inputs), m_draw(draw), m_steps(inner.StepCount()) {
    if (key != memo.m_key) {
        memo.m_steps.clear();
        memo.m_key = key;
    }
    memo.m_steps.resize(m_steps > 0 ? static_cast<size_t>(m_steps) : 0);
    m_checked.assign(memo.m_steps.size(), false);
}

bool SectionMemo::Pass::Answer(int step, int section, bool graphic) {
    if (step < 0 || step >= m_steps) return graphic ? m_inner.Graphic(step, section) : m_inner.Result(step, section);
    Step& kept = m_memo.m_steps[step];
    // The inputs are compared once per pass, at the first question about the step, be it for
    // results or graphics; a mismatch drops both parts.
    if (!m_checked[step]) {
        m_checked[step] = true;
        const StepInputs now = m_inputs.Step(step);
        if (!Matches(kept, now)) {
            Renew(kept, now);
            ++m_replayed;
        }
    }
    Part& part = graphic ? kept.graphic : kept.result;
    const int count = static_cast<int>(part.lines.size());
    // With complete lines {3, 5, 2}, section 1 adds 5 and returns false, section 2 adds 2 and
    // returns true as the last. An incomplete part is replayed instead.
    if (part.complete && section < count) {
        m_draw.m_nLine += part.lines[section];
        return section + 1 == count;
    }
    const int before = m_draw.m_nLine;
    const bool last = graphic ? m_inner.Graphic(step, section) : m_inner.Result(step, section);
    // Remembered only in the order the layout asks for them: section 0 on.
    if (section == 0) part = Part{};
    if (section == static_cast<int>(part.lines.size()) && !part.complete) {
        part.lines.push_back(m_draw.m_nLine - before);
        part.complete = last;
    }
    return last;
}

}  // namespace reportlayout
