// Child pages in a frame of a dialog and the sliding page holder, worked
// headless: the slide's pace, its clamped choice, its snap at the end and
// the two pages it places at a time.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/module.h"
#include "platform/slideholder.h"

namespace {

using platform::ControlKind;
using platform::SlideHolder;

constexpr UINT kHolderTemplate = 550;
constexpr UINT kPageTemplate = 551;
constexpr int kFrame = 70;
constexpr int kLabel = 71;
constexpr int kPageEdit = 80;
const platform::DialogControl kHolderControls[] = {
    {kFrame, ControlKind::Picture, 5, 5, 160, 100, "", nullptr, platform::DCS_PAGEFRAME},
    {kLabel, ControlKind::Label, 5, 110, 60, 8, "not a frame", nullptr, 0},
    {IDOK, ControlKind::DefaultPushButton, 5, 120, 50, 14, "OK", nullptr, 0},
};
const platform::DialogControl kPageControls[] = {
    {kPageEdit, ControlKind::Edit, 5, 5, 60, 12, "", nullptr, 0},
};
const platform::DialogTemplate kTemplates[] = {
    {kHolderTemplate, "Holder", nullptr, 170, 140, TV_CONTROLS(kHolderControls)},
    {kPageTemplate, "", nullptr, 160, 100, TV_CONTROLS(kPageControls)},
};
TV_DIALOG_TEMPLATES(kTemplates);

// A page with a value of its own, exchanged with its edit.
class Page : public platform::Dialog {
public:
    Page() : Dialog(TV_THIS_MODULE(), kPageTemplate) {}
    int m_nValue = 7;
    int m_nLeft = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override { dx.Text(kPageEdit, m_nValue); }
    void OnKillFocus(int id) override {
        if (id == kPageEdit && UpdateData(true)) ++m_nLeft;
    }
    void OnOK() override {}
    void OnCancel() override {}
};

// A dialog with a holder of pages A B A C D in its frame; its timer drives the holder.
class HolderDialog : public platform::Dialog {
public:
    HolderDialog() : Dialog(TV_THIS_MODULE(), kHolderTemplate) {}
    Page a, b, c, d;
    int m_nWidth = 240;
    std::vector<UINT> m_periods;  // as the holder started (or killed, 0) its timer
    SlideHolder m_holder{[this] { return m_nWidth; },
                         [this](UINT period) {
                             m_periods.push_back(period);
                             if (period)
                                 SetTimer(SlideHolder::kTimerId, period);
                             else
                                 KillTimer();
                         }};

    std::vector<Page*> Row() { return {&a, &b, &a, &c, &d}; }
    // The pages shown, by name, with their places.
    std::string Shown() {
        std::string shown;
        const char* names = "abcd";
        Page* pages[] = {&a, &b, &c, &d};
        for (int i = 0; i < 4; ++i) {
            const auto& place = pages[i]->Controls().m_page;
            if (place.shown) shown += std::string(1, names[i]) + "@" + std::to_string(place.x) + " ";
        }
        return shown;
    }
    int TicksToEnd() {
        int ticks = 0;
        while (m_holder.IsSliding() && ticks < 1000) {
            OnTimer(TimerId());
            ++ticks;
        }
        return ticks;
    }

    void OnTimer(UINT id) override { m_holder.OnTimer(id); }

protected:
    bool OnInitDialog() override {
        Dialog::OnInitDialog();
        for (Page* page : {&a, &b, &c, &d}) CreatePage(*page, kFrame);
        for (Page* page : Row()) m_holder.AddPage(*page);
        return true;
    }
};

TEST(SlideHolder, TheChoiceIsClampedAndASlideUnderWayKeepsItsPace) {
    HolderDialog dialog;
    platform::RunDialogHeadless(dialog, [](platform::Dialog& d) {
        auto& h = static_cast<HolderDialog&>(d);
        // Before the first slide only the first page shows, where it belongs.
        EXPECT_EQ(h.Shown(), "a@0 ");
        h.m_holder.SelectPage(20);
        EXPECT_EQ(h.m_holder.SelectedIndex(), 4);
        EXPECT_EQ(h.m_holder.TargetOffset(), -4 * 240);
        EXPECT_EQ(h.TimerElapse(), SlideHolder::kSelectPeriodMs);
        h.m_holder.SelectPage(-3);  // during the slide: only the target moves
        EXPECT_EQ(h.m_holder.SelectedIndex(), 0);
        EXPECT_EQ(h.m_holder.TargetOffset(), 0);
        EXPECT_EQ(h.m_periods, (std::vector<UINT>{20}));
        h.TicksToEnd();
        h.m_holder.NextPage();
        EXPECT_EQ(h.TimerElapse(), SlideHolder::kStepPeriodMs);
        h.TicksToEnd();
        h.m_holder.PreviousPage();
        h.m_holder.PreviousPage();  // clamped at the first entry
        h.TicksToEnd();
        EXPECT_EQ(h.m_holder.SelectedIndex(), 0);
        EXPECT_EQ(h.m_periods, (std::vector<UINT>{20, 0, 10, 0, 10, 0}));
    });
}

TEST(SlideHolder, EachTickCoversASeventhAtLeastFivePixelsAndSnapsBelowSeven) {
    struct Case {
        const char* what;
        int width;
        int index;
        std::vector<int> offsets;  // after each tick, the last at the target
    };
    const Case cases[] = {
        {"the entry shown", 240, 0, {0}},
        {"below 7 pixels", 6, 1, {-6}},
        {"10 pixels: 5, then the snap", 10, 1, {-5, -10}},
        {"one page of 240", 240, 1, {-34, -63, -88, -109, -127, -143, -156, -168, -178, -186, -193, -199,
                                     -204, -209, -214, -219, -224, -229, -234, -240}},
    };
    for (const Case& c : cases) {
        HolderDialog dialog;
        dialog.m_nWidth = c.width;
        platform::RunDialogHeadless(dialog, [&](platform::Dialog& d) {
            auto& h = static_cast<HolderDialog&>(d);
            h.m_holder.SelectPage(c.index);
            std::vector<int> offsets;
            while (h.m_holder.IsSliding() && offsets.size() < 100) {
                h.OnTimer(h.TimerId());
                offsets.push_back(h.m_holder.CurrentOffset());
            }
            EXPECT_EQ(offsets, c.offsets) << c.what;
            EXPECT_EQ(h.TimerElapse(), 0u) << c.what;
        });
    }
}

TEST(SlideHolder, ASlideShowsThePagesPassingByTwoAtATimeAndEndsOnTheChosenOne) {
    HolderDialog dialog;
    platform::RunDialogHeadless(dialog, [](platform::Dialog& d) {
        auto& h = static_cast<HolderDialog&>(d);
        h.m_holder.SelectPage(4);
        std::set<int> entries;
        while (h.m_holder.IsSliding()) {
            h.OnTimer(h.TimerId());
            const int entry = SlideHolder::EntryAt(h.m_holder.CurrentOffset(), 240, 5);
            entries.insert(entry);
            int shown = 0;
            for (Page* page : {&h.a, &h.b, &h.c, &h.d}) shown += page->Controls().m_page.shown ? 1 : 0;
            EXPECT_LE(shown, 2);
        }
        EXPECT_EQ(entries, (std::set<int>{0, 1, 2, 3}));
        // Entry 3 (c) stands left of the frame, entry 4 (d) fills it.
        EXPECT_EQ(h.Shown(), "c@-240 d@0 ");
        // Page a stands at two places; back at entry 2 it shows there, with
        // entry 1 left of the frame.
        h.m_holder.SelectPage(2);
        h.TicksToEnd();
        EXPECT_EQ(h.Shown(), "a@0 b@-240 ");
    });
}

TEST(SlideHolder, AFrameWithoutWidthSnapsToTheTargetAndPlacesNothing) {
    HolderDialog dialog;
    dialog.m_nWidth = 0;
    platform::RunDialogHeadless(dialog, [](platform::Dialog& d) {
        auto& h = static_cast<HolderDialog&>(d);
        const std::string before = h.Shown();
        h.m_holder.SelectPage(3);
        EXPECT_EQ(h.TicksToEnd(), 1);
        EXPECT_EQ(h.m_holder.CurrentOffset(), h.m_holder.TargetOffset());
        EXPECT_EQ(h.Shown(), before);
    });
    EXPECT_EQ(SlideHolder::EntryAt(-240, 240, 3), 0);  // a border belongs to the entry before it
    EXPECT_EQ(SlideHolder::EntryAt(-480, 240, 3), 1);
    EXPECT_EQ(SlideHolder::EntryAt(-1000, 240, 3), -1);
    EXPECT_EQ(SlideHolder::EntryAt(5, 240, 3), -1);
}

TEST(DialogPages, APageWorksItsOwnControlsAndGoesWithItsDialog) {
    HolderDialog dialog;
    platform::RunDialogHeadless(dialog, [](platform::Dialog& d) {
        auto& h = static_cast<HolderDialog&>(d);
        EXPECT_EQ(h.Pages().size(), 4u);
        EXPECT_EQ(h.PageFrame(h.c), kFrame);
        EXPECT_EQ(h.a.Controls().GetText(kPageEdit), "7");  // initialised when created
        h.b.Type(kPageEdit, "12");
        h.b.Leave(kPageEdit);
        EXPECT_EQ(h.b.m_nValue, 12);
        EXPECT_EQ(h.a.m_nValue, 7);
        h.b.Command(IDOK);  // Enter on a page ends nothing
        h.b.Command(IDCANCEL);
        EXPECT_FALSE(h.IsEnded());
        Page stray;
        EXPECT_THROW(h.CreatePage(stray, kLabel), std::logic_error);
    });
    EXPECT_TRUE(dialog.Pages().empty());
    EXPECT_THROW(dialog.a.Controls(), std::logic_error);
}

}  // namespace
