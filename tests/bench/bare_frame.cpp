// A bare toolkit frame with a menu, a toolbar and a status bar and nothing
// else: what closing a window costs the toolkit alone, beside the program's
// own close in exit_bench.
#include <wx/artprov.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/toolbar.h>
#include <wx/wx.h>

namespace {

class BareApp : public wxApp {
public:
    bool OnInit() override {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Bare frame", wxDefaultPosition, wxSize(800, 600));
        auto* file = new wxMenu;
        file->Append(wxID_EXIT, "E&xit");
        auto* bar = new wxMenuBar;
        bar->Append(file, "&File");
        frame->SetMenuBar(bar);
        wxToolBar* tools = frame->CreateToolBar();
        tools->AddTool(wxID_OPEN, "Open", wxArtProvider::GetBitmap(wxART_FILE_OPEN, wxART_TOOLBAR));
        tools->Realize();
        frame->CreateStatusBar();
        frame->Show();
        return true;
    }
};

}  // namespace

wxIMPLEMENT_APP(BareApp);
