// The chooser of a chart copy: to the clipboard or into a file. A small
// modal pop-up placed at the point the operator clicked.
#pragma once

#include <wx/dialog.h>

class GraphicsCopyDialog : public wxDialog {
public:
    // x, y: the anchor in the parent's client coordinates (converted to the
    // screen here).
    GraphicsCopyDialog(int x, int y, wxWindow* parent);

    struct {
        int32_t x;
        int32_t y;
    } m_ptAnchor;
    int m_nResult = 0;  // 1 clipboard, 2 file

private:
    void Place();
};
