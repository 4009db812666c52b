/*
 * Owns the raw blocks of the report's steps and releases them on destruction or when a new
 * document begins.
 */
#include "app/engine/TelvanoDoc.h"

#include <cstdlib>

CTelvanoDoc::~CTelvanoDoc() { DeleteContents(); }

void CTelvanoDoc::DeleteContents() {
    // The array holds bare pointers, so the blocks must be freed before RemoveAll forgets them; a
    // null entry is harmless to free.
    for (int i = 0; i < m_ItemMeasData.GetSize(); ++i) std::free(m_ItemMeasData[i]);
    m_ItemMeasData.RemoveAll();
    m_ItemMeasSizes.RemoveAll();
    for (int i = 0; i < m_ItemParams.GetSize(); ++i) std::free(m_ItemParams[i]);
    m_ItemParams.RemoveAll();
    m_ItemParamSizes.RemoveAll();
    m_ItemNames.RemoveAll();
}

BOOL CTelvanoDoc::OnNewDocument() {
    DeleteContents();
    m_strTitle.Empty();
    return TRUE;
}

// The document frees the block later, so the caller must not.
void CTelvanoDoc::AddParamBlock(void* block, size_t size) {
    m_ItemParams.Add(block);
    m_ItemParamSizes.Add(static_cast<DWORD>(size));
}

void CTelvanoDoc::AddMeasBlock(void* block, size_t size) {
    m_ItemMeasData.Add(block);
    m_ItemMeasSizes.Add(static_cast<DWORD>(size));
}
