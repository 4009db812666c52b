// The application's document as the report layout replays it: every step's
// result and graphic sections through the application model, and what each
// step is counted from (its test item and blocks).
#pragma once

#include "app/shell/report/ReportLayout.h"
#include "app/shell/report/SectionMemo.h"

class CTelvanoApp;

namespace reportlayout {

class AppReplay : public ReplaySource, public SectionMemo::Inputs {
public:
    explicit AppReplay(CTelvanoApp& app) : m_app(app) {}
    int StepCount() override;
    bool Result(int step, int section) override;
    bool Graphic(int step, int section) override;
    StepInputs Step(int step) override;

private:
    CTelvanoApp& m_app;
};

}  // namespace reportlayout
