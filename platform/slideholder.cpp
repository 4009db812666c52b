#include "platform/slideholder.h"

#include <algorithm>

#include "platform/dialog.h"

namespace platform {

SlideHolder::SlideHolder(std::function<int()> width, std::function<void(UINT)> timer)
    : m_width(std::move(width)), m_timer(std::move(timer)) {}

void SlideHolder::AddPage(Dialog& page) {
    const bool placed = std::find(m_pages.begin(), m_pages.end(), &page) != m_pages.end();
    m_pages.push_back(&page);
    // A page first stands where its first entry is; it shows only when
    // that place is in the frame, so the pages do not lie over each other
    // before the first slide.
    if (placed) return;
    const int width = m_width();
    DialogControls::PagePlace& place = page.Controls().m_page;
    place.x = (Count() - 1) * width + m_nOffset;
    place.y = 0;
    place.shown = width > 0 && place.x > -width && place.x < width;
}

void SlideHolder::SelectPage(int index) { Choose(index, kSelectPeriodMs); }

void SlideHolder::NextPage() { Choose(m_nSelected + 1, kStepPeriodMs); }

void SlideHolder::PreviousPage() { Choose(m_nSelected - 1, kStepPeriodMs); }

void SlideHolder::Choose(int index, UINT periodMs) {
    m_nSelected = std::clamp(index, 0, std::max(0, Count() - 1));
    m_nTarget = -(m_width() * m_nSelected);
    // A slide under way keeps its pace and goes on to the new target.
    if (m_bTimerRunning) return;
    m_bTimerRunning = true;
    m_timer(periodMs);
}

int SlideHolder::EntryAt(int offset, int width, int count) {
    if (width <= 0) return -1;
    for (int k = 0; k < count; ++k)
        if (-(width * (k + 1)) <= offset && offset <= -(width * k)) return k;
    return -1;
}

bool SlideHolder::OnTimer(UINT id) {
    if (id != kTimerId) return false;
    const int width = m_width();
    bool finished = false;
    if (width <= 0) {
        // Nothing to locate in a frame without width: the row is at its
        // target at once.
        m_nStep = 0;
        m_nOffset = m_nTarget;
        finished = true;
    } else {
        // A seventh of the way left, at least 5 pixels; below 7 pixels
        // the step is 0 and the row snaps to the target.
        m_nStep = (m_nTarget - m_nOffset) / 7;
        if (m_nStep >= 1 && m_nStep <= 4) m_nStep = 5;
        if (m_nStep <= -1 && m_nStep >= -4) m_nStep = -5;
        m_nOffset += m_nStep;
        finished = m_nStep == 0 || (m_nStep > 0 && m_nOffset >= m_nTarget) || (m_nStep < 0 && m_nOffset <= m_nTarget);
        if (finished) m_nOffset = m_nTarget;
        Place(EntryAt(m_nOffset, width, Count()), width);
    }
    if (finished) {
        m_bTimerRunning = false;
        m_timer(0);
    }
    return true;
}

// Entries k and k+1 show at their places of the row; every other page
// is hidden, unless it stands at one of the two places as well.
void SlideHolder::Place(int entry, int width) {
    if (entry < 0 || entry + 1 >= Count()) return;
    Dialog* left = m_pages[static_cast<size_t>(entry)];
    Dialog* right = m_pages[static_cast<size_t>(entry + 1)];
    for (Dialog* page : m_pages)
        if (page != left && page != right) page->Controls().m_page.shown = false;
    for (int k : {entry, entry + 1}) {
        DialogControls::PagePlace& place = m_pages[static_cast<size_t>(k)]->Controls().m_page;
        place.x = width * k + m_nOffset;
        place.y = 0;
        place.shown = true;
    }
}

}  // namespace platform
