// "Shortcut Selection": the operator at a station without a keyboard picks
// the sequence of the next run on the touch screen, from the entries of the
// toolbar's sequence list, narrowed down with on-screen keys (type-ahead)
// or word by word in three level lists.
#pragma once

#include <vector>

#include "platform/dialog.h"
#include "platform/mfc.h"

class ShortCutInputDialog : public platform::Dialog {
public:
    // entries and companions: the caller's, parallel (companions may be
    // shorter); selection: the entry chosen at the start, -1 none.
    ShortCutInputDialog(const CStringArray* entries, const CStringArray* companions, int selection);

    CString m_strCaption;          // empty: the template's
    int m_nFontHeight = 12;        // pixels: 12, 18 or 24
    CString m_strLevelTitle[3];
    int m_nSequenceListMode = 1;   // 1: the entries are short-list names
    CString m_strResultName;       // after OK: the chosen entry
    CString m_strResultCompanion;  // and its companion

    static constexpr UINT kTypeAheadTimer = 3;
    static constexpr UINT kTypeAheadMs = 1500;
    static constexpr COLORREF kHighlight = RGB(255, 255, 31);

    bool OnInitDialog() override;
    void OnPaint() override;
    void OnTimer(UINT id) override;

    // What the operator typed so far and the level last worked with.
    const CString& TypedText() const { return m_strTyped; }
    int ActiveLevel() const { return m_nActiveLevel; }

protected:
    void OnCommand(int id) override;
    void OnSelChange(int id) override;

private:
    void PressKey(char character);
    void UpdateSelection();
    void FillLevels(const CString& name);
    void ChooseLevelWord(int level);
    void FallBack();
    void EnableKeys();
    CString LevelWord(int level);
    std::vector<CString> Rows();

    const CStringArray* m_pEntries;
    const CStringArray* m_pCompanions;
    int m_nInitialSelection;
    std::vector<CString> m_names;   // the entries, as the level lists split them
    CString m_strTyped;
    int m_nActiveLevel = 1;
};
