// Room for the texts of a template dialog. Templates are laid out in dialog
// units for the font they were drawn in; the toolkit's font may need more
// pixels for a text than the units give. The window then widens a control
// that cannot hold its text at its right edge and moves what stands right
// of it in its rows: controls that lie side by side keep their order and
// the distances between their edges, so nothing comes to overlap and a frame
// grows with what it holds. Controls in other rows move only to stay in
// their column (controls starting at one position keep starting at one),
// so a dialog grows by what its fullest row needs, not by the sum of all
// rows. No control is ever made narrower. Plain arithmetic, without a window.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace textroom {

// A control across the dialog: its left and right edge in dialog units, its
// width in pixels as the units give it, the pixels its text needs, the rows
// it covers from top to bottom (in any unit, the same for every span) and
// its left edge in pixels as the units give it. Spans whose rows overlap
// lie side by side.
struct Span {
    int left = 0;
    int right = 0;
    int width = 0;
    int needed = 0;
    int top = 0;
    int bottom = 1;
    int at = 0;
};

class Widening {
public:
    // The widening that gives every span the pixels it needs.
    static Widening For(const std::vector<Span>& spans);

    // Pixels the left and the right edge of span (its index in For's
    // spans) move to the right.
    int Left(size_t span) const { return span < m_left.size() ? m_left[span] : 0; }
    int Right(size_t span) const { return span < m_right.size() ? m_right[span] : 0; }
    // Pixels the dialog grows: its margin right of the rightmost span stays.
    int Width() const { return m_width; }
    // No control moves or grows.
    bool IsNone() const;

private:
    std::vector<int> m_left;
    std::vector<int> m_right;
    int m_width = 0;
};

// The narrowest width in which text, broken into lines at blanks as the
// toolkit breaks a label's text (a line feed always breaks), fills at most
// lines lines; a word wider than that keeps its own width. width measures a
// piece of text in pixels.
int WrappedWidth(const std::string& text, int lines, const std::function<int(const std::string&)>& width);

// text broken into lines no wider than width: each line feed keeps its
// place, a line too wide is broken at its last blank that lets it fit (the
// blank goes), and a word wider than width by itself is broken between
// characters (never inside a UTF-8 sequence). A line holds at least one
// character. width measures a piece of text in pixels.
std::string Wrapped(const std::string& text, int width, const std::function<int(const std::string&)>& measure);

}  // namespace textroom
