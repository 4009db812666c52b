/*
 * Reads through to the document on each call, caching nothing.
 */
#include "app/engine/run/DocumentItems.h"

#include <cstring>

#include "app/engine/document/TelvanoDoc.h"

int DocumentItems::Count() const { return m_doc.ItemNames().GetSize(); }

CString DocumentItems::Name(int item) const { return m_doc.ItemNames()[item]; }

void DocumentItems::ClearResults(int item) {
    // Zeroed in place, so pointers to the block stay valid.
    std::memset(m_doc.m_ItemMeasData[item], 0, m_doc.MeasBlockSize(item));
    m_doc.ClearFailureNote(item);
}
