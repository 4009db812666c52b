// The document: the measurement report being shown. For every step of a run
// (or of a report read from a file) the test-item name, a copy of the step's
// parameter block and its measurement block, in three parallel arrays. The
// document owns every block (allocated with malloc, as the plug-ins expect).
// The allocated size of each block is kept beside it: the report files store
// it and a backward jump zeroes a measurement block over its whole size.
#pragma once

#include <cstddef>

#include "platform/mfc.h"

class CTelvanoDoc {
public:
    CTelvanoDoc() = default;
    ~CTelvanoDoc();
    CTelvanoDoc(const CTelvanoDoc&) = delete;
    CTelvanoDoc& operator=(const CTelvanoDoc&) = delete;

    // Frees every block and empties the arrays.
    void DeleteContents();
    // A new, empty document.
    BOOL OnNewDocument();

    void SetTitle(const CString& title) { m_strTitle = title; }
    const CString& GetTitle() const { return m_strTitle; }

    // Appends a block to m_ItemParams / m_ItemMeasData with its size.
    void AddParamBlock(void* block, size_t size);
    void AddMeasBlock(void* block, size_t size);
    size_t ParamBlockSize(int index) const { return m_ItemParamSizes.GetAt(index); }
    size_t MeasBlockSize(int index) const { return m_ItemMeasSizes.GetAt(index); }

    CStringArray m_ItemNames;   // test-item name of each step
    CPtrArray m_ItemParams;     // parameter block of each step
    CPtrArray m_ItemMeasData;   // measurement block of each step

private:
    CDWordArray m_ItemParamSizes;
    CDWordArray m_ItemMeasSizes;
    CString m_strTitle;
};
