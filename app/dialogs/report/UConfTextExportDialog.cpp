/*
 * Builds and runs the dialog for the text export's column separator, line length, file extension
 * and statistic options. The decimal field is the source of the separator: an edit or a preset
 * button ends in Invalidate, and the paint step derives the hex and character fields from the
 * decimal text. What is typed reaches the members through the data exchange that OK starts, while
 * the presets write members and controls together. The dialog closes with IDOK only after that
 * exchange has succeeded and the extension has passed its own check.
 */
#include "app/dialogs/report/UConfTextExportDialog.h"

#include <cctype>
#include <cstdlib>

#include "app/dialogs/common/DialogIds.h"
#include "app/engine/settings/ConfigRecords.h"
#include "platform/dlgtemplate.h"
#include "platform/runhost.h"
#include "platform/numbers.h"
#include "platform/strtable.h"

namespace {

using namespace dlgids;
using platform::ControlKind;
using platform::kNoControlId;

// Each row carries its English and then its German caption; edit fields have none, since their
// text comes from the members. DCS_GROUP stands on the first radio button only, so the two form
// one group, and their order gives m_nMethod its meaning: swapping the rows would swap 0 and 1.
// Hex and character are read-only because OnPaint fills them.
const platform::DialogControl kConfTextExport[] = {
    {kNoControlId, ControlKind::GroupBox, 7, 7, 236, 36, "Method to sperate columns ...",
     "Methode zur Trennung einzelner Spalten ...", 0},
    {IDC_COLUMNS_BY_CHARACTER, ControlKind::RadioButton, 15, 18, 220, 10, "... using special character",
     "... ein spezielles Zeichen verwenden", platform::DCS_GROUP},
    {IDC_COLUMNS_BY_BLANKS, ControlKind::RadioButton, 15, 29, 220, 10, "... filled with blanks for monospaced view",
     "... mit Leerzeichen auffüllen", 0},
    {kNoControlId, ControlKind::GroupBox, 7, 47, 236, 48, "Special characer", "Spezielles Zeichen", 0},
    {kNoControlId, ControlKind::Label, 15, 58, 40, 8, "decimal", "Dezimal", 0},
    {IDC_DELIMITER_DECIMAL, ControlKind::Edit, 15, 68, 40, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 61, 58, 40, 8, "hex", "Hex", 0},
    {IDC_DELIMITER_HEX, ControlKind::Edit, 61, 68, 40, 12, "", nullptr, platform::DCS_READONLY},
    {kNoControlId, ControlKind::Label, 107, 58, 40, 8, "character", "Zeichen", 0},
    {IDC_DELIMITER_CHARACTER, ControlKind::Edit, 107, 68, 40, 12, "", nullptr, platform::DCS_READONLY},
    {IDC_DELIMITER_TAB, ControlKind::PushButton, 157, 58, 40, 14, "TAB", "TAB", 0},
    {IDC_DELIMITER_COMMA, ControlKind::PushButton, 157, 75, 40, 14, "COMMA", "KOMMA", 0},
    {kNoControlId, ControlKind::GroupBox, 7, 99, 116, 36, "Length of a line", "Zeilenlänge", 0},
    {kNoControlId, ControlKind::Label, 15, 112, 60, 8, "number of characters", "Anzahl der Zeichen", 0},
    {IDC_CHARS_PER_LINE, ControlKind::Edit, 79, 110, 36, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 127, 99, 116, 36, "File extension", "Dateiendung", 0},
    {IDC_EXPORT_EXTENSION, ControlKind::Edit, 135, 110, 36, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 7, 139, 236, 42, "Statistic", "Statistik ", 0},
    {IDC_APPEND_STATISTIC, ControlKind::CheckBox, 15, 150, 224, 10,
     "Append measurement values to an existing statistic evaluation",
     "Messwerte an existierende Statistik Auswertung anhängen", 0},
    {IDC_SINGLE_STATISTIC, ControlKind::CheckBox, 15, 164, 224, 10, "Write only one file  'STATISTIC. ...\"",
     "Nur eine Datei  'STATISTIC. ...\" schreiben", 0},
    {IDOK, ControlKind::DefaultPushButton, 137, 188, 50, 14, "OK", "OK", 0},
    {IDCANCEL, ControlKind::PushButton, 193, 188, 50, 14, "Cancel", "Abbrechen", 0},
};

const platform::DialogTemplate kDialogs[] = {
    {IDD_CONF_TEXT_EXPORT, "Configure Text File Export", "Textdatei Export konfigurieren", 250, 209,
     TV_CONTROLS(kConfTextExport)},
};
TV_DIALOG_TEMPLATES(kDialogs);

// The first line of the decimal field, at most 10 characters, as a number;
// nothing when it does not start with a digit.
bool ReadCode(const CString& typed, unsigned long long& code) {
    std::string text = typed.str();
    // Without a line break find_first_of gives npos and substr keeps the whole text. Ten
    // characters hold at most 9999999999, which fits the 64-bit result, so the conversion below
    // can't overflow.
    text = text.substr(0, text.find_first_of("\r\n")).substr(0, 10);
    size_t start = text.find_first_not_of(" \t");
    // The npos test has to come before text[start]. Asking for a digit also turns away "-5", which
    // strtoull would accept and wrap to a huge number; the cast keeps isdigit defined for
    // characters above 127.
    if (start == std::string::npos || !std::isdigit(static_cast<unsigned char>(text[start]))) return false;
    // Conversion stops at the first character that is no digit: " 12a" gives 12.
    code = std::strtoull(text.c_str() + start, nullptr, 10);
    return true;
}

}  // namespace

UConfTextExportDialog::UConfTextExportDialog() : platform::Dialog(platform::AppInstance(), IDD_CONF_TEXT_EXPORT) {}

void UConfTextExportDialog::DoDataExchange(platform::DataExchange& dx) {
    dx.Radio(IDC_COLUMNS_BY_CHARACTER, m_nMethod);
    dx.Text(IDC_DELIMITER_DECIMAL, m_nDelimiter);
    // A range check follows the transfer of the same field, because it tests the value that
    // transfer has just put into the member.
    dx.MinMax(IDC_DELIMITER_DECIMAL, m_nDelimiter, 0, 255);
    dx.Text(IDC_CHARS_PER_LINE, m_nCharsPerLine);
    dx.MinMax(IDC_CHARS_PER_LINE, m_nCharsPerLine, 50, 250);
    dx.Text(IDC_EXPORT_EXTENSION, m_strExtension);
    // Limits the length only; an empty extension or one with punctuation is left to the check in
    // OnOK.
    dx.MaxChars(IDC_EXPORT_EXTENSION, m_strExtension, 3);
    dx.Check(IDC_APPEND_STATISTIC, m_bAppend);
    dx.Check(IDC_SINGLE_STATISTIC, m_bSingleFile);
}

// Hex and character follow the decimal field as it stands; reading it for
// the display checks nothing (the checks run at OK).
void UConfTextExportDialog::OnPaint() {
    platform::DialogControls& c = Controls();
    unsigned long long code = 0;
    // Beyond 255 the cast to char below would show a wrong character: 300 would come out as 44, a
    // comma. On this return both derived fields keep the text they had.
    if (!ReadCode(c.GetText(IDC_DELIMITER_DECIMAL), code) || code > 255) return;
    c.SetText(IDC_DELIMITER_HEX, platform::FormatCString("%02Xh", static_cast<unsigned>(code)).c_str());
    // Code 44 shows as "2Ch" and ","; code 0 makes an empty string, so the character field is
    // blank beside "00h".
    const char character[2] = {static_cast<char>(code), '\0'};
    c.SetText(IDC_DELIMITER_CHARACTER, character);
}

void UConfTextExportDialog::OnEditChange(int id) {
    // OnPaint writes the hex and character fields; ignoring their ids here keeps those writes from
    // asking for another paint.
    if (id != IDC_DELIMITER_DECIMAL) return;
    platform::DialogControls& c = Controls();
    // An empty field is left alone, so that the old number can be deleted before a new one is
    // typed.
    if (c.GetText(IDC_DELIMITER_DECIMAL).IsEmpty()) return;
    unsigned long long code = 0;
    // Corrects while typing: 255 stays, but a further digit making it 2550 puts the field and the
    // member back to 0. Text that ReadCode refuses is not touched here.
    if (ReadCode(c.GetText(IDC_DELIMITER_DECIMAL), code) && code > 255) {
        m_nDelimiter = 0;
        c.SetText(IDC_DELIMITER_DECIMAL, "0");
    }
    Invalidate();
}

void UConfTextExportDialog::OnCommand(int id) {
    switch (id) {
        case IDC_DELIMITER_TAB: SetDelimiter(9, "TXT"); return;
        case IDC_DELIMITER_COMMA: SetDelimiter(44, "CSV"); return;
        default: Dialog::OnCommand(id);
    }
}

// Sets separator and extension as a pair, replacing whatever extension was typed. Members and
// controls are written together so that neither holds an older value than the other; the choice
// between character and blanks stays as it is.
void UConfTextExportDialog::SetDelimiter(int code, const char* extension) {
    platform::DialogControls& c = Controls();
    m_nDelimiter = code;
    m_strExtension = extension;
    c.SetText(IDC_DELIMITER_DECIMAL, platform::FormatCString("%d", code).c_str());
    c.SetText(IDC_EXPORT_EXTENSION, extension);
    Invalidate();
}

// The extension becomes part of export file names: nothing but letters and
// digits gets through.
void UConfTextExportDialog::OnOK() {
    // Has to run first: it loads m_strExtension from its field, and the check below would
    // otherwise judge the previous text.
    if (!UpdateData(true)) return;
    if (!IsExportExtension(m_strExtension.str())) {
        const bool german = TemplateLanguage() == platform::Language::German;
        platform::MessageBox(german ? "Die Dateiendung muss aus 1 bis 3 Buchstaben oder Ziffern bestehen."
                                    : "The file extension must be 1 to 3 letters or digits.",
                             "Telvano", platform::MB_OK | platform::MB_ICONEXCLAMATION);
        // The dialog stays open with the focus on the rejected field. The members already hold the
        // new input at this point, so only the IDOK result tells a caller that they were accepted.
        GotoDlgCtrl(IDC_EXPORT_EXTENSION);
        return;
    }
    EndDialog(IDOK);
}
