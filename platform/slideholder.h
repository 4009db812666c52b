// A row of child pages side by side in a frame of a dialog, one page wide:
// only the chosen page shows, and choosing another one slides the row on a
// timer until the new page fills the frame. One page may stand at several
// places of the row. The holder works on the pages' places (the controls'
// m_page); the window that shows the dialog moves the page windows there.
#pragma once

#include <functional>
#include <vector>

#include "platform/wintypes.h"

namespace platform {

class Dialog;

class SlideHolder {
public:
    static constexpr UINT kTimerId = 1;
    static constexpr UINT kSelectPeriodMs = 20;
    static constexpr UINT kStepPeriodMs = 10;  // next and previous page

    // width: the frame's client width in pixels, asked anew at every
    // operation. timer: starts the holder's timer (kTimerId) with a period
    // in ms, or kills it with 0; the dialog hands its ticks to OnTimer.
    SlideHolder(std::function<int()> width, std::function<void(UINT periodMs)> timer);

    // Appends an entry; the page keeps its window, the holder does not own it.
    void AddPage(Dialog& page);
    // Chooses an entry (clamped to the entries) and starts the slide to it.
    void SelectPage(int index);
    void NextPage();
    void PreviousPage();
    // A tick of the holder's timer: one step of the slide; false for a
    // timer that is not the holder's.
    bool OnTimer(UINT id);

    // The entry that the slide places at an offset with the one after it:
    // the smallest k with -width*(k+1) <= offset <= -width*k, -1 when no
    // entry of count has it.
    static int EntryAt(int offset, int width, int count);

    int Count() const { return static_cast<int>(m_pages.size()); }
    int SelectedIndex() const { return m_nSelected; }
    int CurrentOffset() const { return m_nOffset; }
    int TargetOffset() const { return m_nTarget; }
    int LastStep() const { return m_nStep; }
    bool IsSliding() const { return m_bTimerRunning; }

private:
    void Choose(int index, UINT periodMs);
    void Place(int entry, int width);

    std::function<int()> m_width;
    std::function<void(UINT)> m_timer;
    std::vector<Dialog*> m_pages;
    int m_nOffset = 0;
    int m_nStep = 0;
    int m_nTarget = 0;
    int m_nSelected = 0;
    bool m_bTimerRunning = false;
};

}  // namespace platform
