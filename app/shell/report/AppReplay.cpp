/*
 * Hands the report layout's questions straight on to the application model, which it holds by
 * reference, so the model must outlive it.
 */
#include "app/shell/report/AppReplay.h"

#include "app/engine/app/TelvanoApp.h"

namespace reportlayout {

int AppReplay::StepCount() { return m_app.m_Document.GetStepCount(); }

bool AppReplay::Result(int step, int section) {
    // The count is dropped because the layout measures a section by how far m_nLine moves.
    int lines = 0;
    return m_app.DisplayItemResult(step, section, lines);
}

bool AppReplay::Graphic(int step, int section) {
    int lines = 0;
    return m_app.DisplayItemGraphic(step, section, lines);
}

StepInputs AppReplay::Step(int step) {
    CTelvanoDoc& doc = m_app.m_Document;
    return {doc.ItemNames()[step].str(), doc.m_ItemParams[step], doc.ParamBlockSize(step), doc.m_ItemMeasData[step],
            doc.MeasBlockSize(step), doc.FailureNote(step).str()};
}

}  // namespace reportlayout
