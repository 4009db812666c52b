// Dialog templates: the layout of a module's dialogs, compiled into the
// module as data and registered when it is loaded, like its string table.
// Each control carries its English and German text, so one template serves
// both languages with the same control ids.
#pragma once

#include "platform/module.h"

#include <cstddef>
#include <vector>

#include "platform/geometry.h"
#include "platform/strtable.h"
#include "platform/wintypes.h"

namespace platform {

enum class ControlKind {
    Picture,
    GroupBox,
    Label,
    Edit,
    CheckBox,
    RadioButton,
    PushButton,
    DefaultPushButton,
    ComboBox,       // a list with an edit field; its text holds the entries, one per line
    ListBox,        // a list of entries, one chosen at most; its text holds the first entries, one per line
    DropDownList,   // a list to choose one entry from; its text holds the entries, one per line
};

// Style bits of a control.
enum DialogControlStyle : UINT {
    DCS_DISABLED = 0x1,   // created disabled
    DCS_READONLY = 0x2,   // edit that shows but does not take input
    DCS_CENTER = 0x4,     // text centred
    DCS_GROUP = 0x8,      // starts a group (the first radio button of a group)
    DCS_HIDDEN = 0x10,    // not shown; its value still passes through the dialog
    DCS_MULTILINE = 0x20, // edit of several lines (CR LF between them), scrolled
    DCS_PASSWORD = 0x40,  // edit that shows its text masked
    DCS_SORT = 0x80,      // list that keeps its entries in the order of their texts
    DCS_COLOURFRAME = 0x100, // picture: a sunken frame filled with the colour the dialog sets
    DCS_IMAGEFRAME = 0x200,  // picture: a sunken frame showing the image the dialog sets, scaled to fit
    DCS_TABSTOPS = 0x400,    // list whose entries may carry a TAB: the text after it starts at the list's tab stop
    DCS_MULTIPLESEL = 0x800, // list: each row selected on its own; a click turns a row over
    DCS_EXTENDEDSEL = 0x1000, // list: several rows; a click selects one, Ctrl adds, Shift a range
    DCS_PUSHLIKE = 0x2000,   // check box drawn as a button that stays pressed while checked
    DCS_CUSTOM = 0x4000,     // the dialog supplies the window's view; the model keeps the state of its kind
    DCS_PAGEFRAME = 0x8000,  // picture: a plain frame that holds child pages (Dialog::CreatePage)
};

constexpr int kNoControlId = -1;  // static controls that the code never addresses

struct DialogControl {
    int id;
    ControlKind kind;
    short x, y, cx, cy;      // dialog units
    const char* english;     // text, or for a picture the name of its bitmap
    const char* german;      // null: the English text
    UINT style;              // DialogControlStyle bits
    short germanCx = 0;      // a German width of its own, dialog units; 0: cx
};

// The width of a control in a language, dialog units.
inline short ControlWidth(const DialogControl& c, Language lang) {
    return lang == Language::German && c.germanCx > 0 ? c.germanCx : c.cx;
}

struct DialogTemplate {
    UINT id;
    const char* englishCaption;
    const char* germanCaption;  // null: the English caption
    short cx, cy;               // dialog units
    const DialogControl* controls;
    size_t count;
    // A German template of its own size (its texts run longer); 0: cx, cy.
    short germanCx = 0, germanCy = 0;
};

// The size of a template in a language, dialog units.
inline CSize TemplateSize(const DialogTemplate& t, Language lang) {
    if (lang == Language::German && t.germanCx > 0 && t.germanCy > 0) return CSize(t.germanCx, t.germanCy);
    return CSize(t.cx, t.cy);
}

void RegisterDialogTemplates(const void* moduleBase, const DialogTemplate* templates, size_t count);

// The template of the module with that id, or null.
const DialogTemplate* FindDialogTemplate(HINSTANCE module, UINT id);

// Every template registered so far, with its module (the program's and
// those of the plug-ins loaded).
struct ModuleTemplate {
    HINSTANCE module;
    const DialogTemplate* dlgTemplate;
};
std::vector<ModuleTemplate> AllDialogTemplates();

// The text of a control or caption in a language.
inline const char* TemplateText(const char* english, const char* german, Language lang) {
    return lang == Language::German && german ? german : english;
}

struct DialogTemplateRegistrar {
    // dsoHandle: a module's own __dso_handle, or null for the program.
    DialogTemplateRegistrar(const void* dsoHandle, const DialogTemplate* templates, size_t count);
};

}  // namespace platform

// Registers a module's templates: TV_DIALOG_TEMPLATES(kDialogs) at namespace
// scope in one source file of the module.
#define TV_DIALOG_TEMPLATES(table)                                                              \
    static const ::platform::DialogTemplateRegistrar tv_dialog_templates_registrar_{          \
        TV_RESOURCE_OWNER, table, sizeof(table) / sizeof((table)[0])}

// The entries of a control table, for DialogTemplate's last two fields.
#define TV_CONTROLS(controls) controls, sizeof(controls) / sizeof((controls)[0])
