// The lines of every report section as the last layout pass counted them,
// with a copy of what each step was counted from. The layout runs before
// every paint of the report; replaying a long report's every step for it
// would make each repaint during a run cost as much as the whole report.
// A step whose test item and blocks are unchanged since the last pass is
// counted from memory; the others (during a run: the running step) are
// replayed and remembered anew. Whatever else decides how many lines a
// section has (report options and filter, geometry, language) makes up the
// memo's key: when it changes, every step is replayed again.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "app/shell/report/ReportLayout.h"

struct ReportDrawContext;

namespace reportlayout {

// What a step's sections are counted from: its test item, its blocks and
// its failure note (a line of its last section).
struct StepInputs {
    std::string name;
    const void* param = nullptr;
    size_t paramSize = 0;
    const void* meas = nullptr;
    size_t measSize = 0;
    std::string failureNote;
};

class SectionMemo {
public:
    // The inputs of a step of the replayed report.
    class Inputs {
    public:
        virtual ~Inputs() = default;
        virtual StepInputs Step(int step) = 0;
    };

    // A replay source for one layout pass: the steps that changed since the
    // last pass are replayed through inner, the others counted from memory.
    // The draw context is the one the pass counts lines in.
    class Pass : public ReplaySource {
    public:
        Pass(SectionMemo& memo, ReplaySource& inner, Inputs& inputs, ReportDrawContext& draw, const std::string& key);
        int StepCount() override { return m_steps; }
        bool Result(int step, int section) override { return Answer(step, section, false); }
        bool Graphic(int step, int section) override { return Answer(step, section, true); }
        // Steps replayed in this pass so far (for the tests).
        int Replayed() const { return m_replayed; }

    private:
        bool Answer(int step, int section, bool graphic);

        SectionMemo& m_memo;
        ReplaySource& m_inner;
        Inputs& m_inputs;
        ReportDrawContext& m_draw;
        int m_steps;
        std::vector<bool> m_checked;
        int m_replayed = 0;
    };

    // Forgets every step.
    void Forget();

private:
    struct Part {
        std::vector<int> lines;   // lines of each section replayed so far
        bool complete = false;    // the last section has been replayed
    };
    struct Step {
        std::string name;
        std::string failureNote;
        std::vector<unsigned char> param;
        std::vector<unsigned char> meas;
        Part result;
        Part graphic;
    };
    static bool Matches(const Step& step, const StepInputs& inputs);
    static void Renew(Step& step, const StepInputs& inputs);

    std::string m_key;
    std::vector<Step> m_steps;
};

}  // namespace reportlayout
