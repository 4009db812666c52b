// A list whose rows the program draws itself (a wxVListBox) tells what it
// shows, as a list of the toolkit's does: the text of each row and where
// the insertion mark of a drag stands. Whoever reads the window (the
// operator's hand in the window tests) finds a row by its text and sees
// where a drop would go.
#pragma once

#include <cstddef>
#include <vector>

#include <wx/string.h>

class DrawnRows {
public:
    virtual ~DrawnRows() = default;
    // The text a row shows; empty for a row past the end.
    virtual wxString RowText(size_t row) const = 0;
    // The row before which the insertion mark is drawn (the row count:
    // below the last row); -1 when none is.
    virtual int InsertMark() const = 0;

    // The texts a row shows side by side, each in its column: where the
    // column starts and ends across the list's client area, in pixels. A
    // list of one column shows its row text across the whole row.
    struct Cell {
        wxString text;
        int left = 0;
        int right = 0;
    };
    virtual std::vector<Cell> RowCells(size_t row, int rowWidth) const { return {{RowText(row), 0, rowWidth}}; }
};
