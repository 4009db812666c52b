// The run's items as the document holds them, for the end of a step
// (StepEnd.h): their names and measurement blocks.
#pragma once

#include "app/engine/run/StepEnd.h"

class CTelvanoDoc;

class DocumentItems final : public stepend::RunItems {
public:
    explicit DocumentItems(CTelvanoDoc& doc) : m_doc(doc) {}
    int Count() const override;
    CString Name(int item) const override;
    void ClearResults(int item) override;

private:
    CTelvanoDoc& m_doc;
};
