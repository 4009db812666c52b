// "Configure Report Settings": what goes into a report's header (operator,
// comment, header picture), how a finished run is saved and printed on its
// own, and the options of the live report and of the run. Locked (the
// configuration password protects the settings and was not given) only
// operator, comment, the update rate and the two "also" options of a save
// format other than the report file stay open to change.
#pragma once

#include <memory>

#include "app/dialogs/report/AutosaveOptionsDialog.h"
#include "app/engine/settings/AutoSaveNames.h"
#include "platform/dialog.h"

class UConfReportDialog : public platform::Dialog {
public:
    explicit UConfReportDialog(bool locked);
    ~UConfReportDialog() override;

    // The start-up folder: the auto save folder's chooser starts in its
    // AUTOSAVE folder, and a folder chosen below it is kept relative.
    CString m_strAppDirectory;

    CString m_strOperator;
    CString m_strComment;
    CString m_strAutoSavePath;
    CString m_strHeaderBitmap;     // empty: the built-in header picture
    int m_bUserBitmap = 0;
    int m_bAutosave = 0;
    int m_nSaveFormat = -1;        // report file, text, XML, HTML
    int m_bAlsoReportFile = 0;
    int m_bHistoryOnly = 0;
    int m_bAddressInName = 0;
    int m_bDeviceNameInName = 0;
    int m_bPrint = 0;
    int m_nPrintForm = -1;         // complete, summary, failed tests only, without annex
    int m_bPrintOnlyFailed = 0;
    int m_bPrintOnlyPassed = 0;
    int m_bStopOnFailure = 0;
    int m_bJumpToWrapup = 0;
    int m_bOnTheFly = 0;
    int m_bHighUpdateRate = 0;
    int m_bAutoscroll = 0;

    // "Options...": filled by the opener, read back after OK.
    AutosaveOptionsDialog& Options() { return *m_pOptions; }

    static constexpr const char* kFolderTitle = "Pick a folder, any folder:";
    static constexpr const char* kPictureFilter =
        "Graphic files|*.tif;*.tiff;*.ttf;*.bmp;*.jpeg;*.jpg;*.ico;*.jpg;*.jif;*.jfif;*.koa;*.koala;*.pcd;*.pcx;*.png;"
        "*.pbm;*.pgm;*.ppm;*.ras;*.targa;*.tga|All files (*.*)|*.*||";

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& dx) override;
    void OnPaint() override;
    void OnCommand(int id) override;
    void OnOK() override;

private:
    void ShowHeaderPicture();
    void ChooseAutosaveFolder();
    void BrowseHeaderPicture();
    // How the reports would be named as the dialog and its options say.
    autosave::Naming AutosaveNaming() const;

    bool m_bLocked;
    std::unique_ptr<AutosaveOptionsDialog> m_pOptions;
};
