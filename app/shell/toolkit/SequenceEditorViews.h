// The sequence editor's two drag lists on screen: the Available list and
// the Selected list (with its number and description columns) drawn by the
// program from the editor's model, worked with the mouse through the
// toolkit's drag and drop (a data format of our own, so nothing outside
// the editor takes or gives rows). Every click, drag step and drop goes to
// the plain drag lists of the editor (app/dialogs/sequence/DragLists.h).
#pragma once

#include "app/shell/toolkit/WxDialogHost.h"

class UConfTestItemsDialog;

class SequenceEditorViews : public wxdialoghost::CustomViews {
public:
    explicit SequenceEditorViews(UConfTestItemsDialog& editor) : m_editor(editor) {}

    wxWindow* CreateView(wxWindow* parent, const platform::DialogControls::Control& control, const wxPoint& pos,
                         const wxSize& size) override;
    void ShowState(wxWindow* view, const platform::DialogControls::Control& control) override;
    // The Available list is as wide as its widest name (it does not scroll
    // sideways); the Selected list as wide as its number column, the widest
    // name of every installed item and a description of 39 characters need,
    // as far as the screen has room (where it has not, the list shares out
    // what it got among its columns, a whole description first).
    int TextRoom(wxWindow* view, const platform::DialogControls::Control& control) override;

private:
    UConfTestItemsDialog& m_editor;
};
