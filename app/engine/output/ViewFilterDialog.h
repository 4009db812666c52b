// The view filter dialog: which steps the report shows ("2;7-8"), and the two
// boxes that always show the initialisation and the end item.
#pragma once

#include "platform/dialog.h"

constexpr UINT IDD_VIEW_FILTER = 9026;
constexpr int IDC_FILTER_TEXT = 1250;
constexpr int IDC_SHOW_TEST_END = 1251;
constexpr int IDC_SHOW_BASIC_INIT = 1252;

class ViewFilterDialog : public platform::Dialog {
public:
    // On the program's own template.
    ViewFilterDialog();
    CString m_strFilter;
    int m_bShowBasicInit = 0;
    int m_bShowTestEnd = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
};
