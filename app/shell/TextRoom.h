// Room for the texts of a template dialog. Templates are laid out in dialog
// units for the font they were drawn in; the toolkit's font may need more
// pixels for a text than the units give. The window then widens the dialog
// at the right edge of each control that cannot hold its text: every x
// position goes through one widening, so controls keep their order, nothing
// that stood apart comes to overlap, and a frame grows with what it holds.
// No control is ever made narrower. Plain arithmetic, without a window.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace textroom {

// A control across the dialog: its left and right edge in dialog units, its
// width in pixels as the units give it, and the pixels its text needs.
struct Span {
    int left = 0;
    int right = 0;
    int width = 0;
    int needed = 0;
};

class Widening {
public:
    // The widening that gives every span the pixels it needs.
    static Widening For(std::vector<Span> spans);

    // Pixels added left of a template position x (x itself included).
    int Extra(int x) const;
    // A span's left edge moves by Extra(left), its width by Extra(right) - Extra(left).
    bool IsNone() const { return m_extra.empty(); }

private:
    std::map<int, int> m_extra;  // pixels inserted at a template position
};

// The narrowest width in which text, broken into lines at blanks as the
// toolkit breaks a label's text (a line feed always breaks), fills at most
// lines lines; a word wider than that keeps its own width. width measures a
// piece of text in pixels.
int WrappedWidth(const std::string& text, int lines, const std::function<int(const std::string&)>& width);

}  // namespace textroom
