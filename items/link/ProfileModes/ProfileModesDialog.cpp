/*
 * Moves a parameter block into the dialog and its eight pages and back again. From fills the
 * dialog's members before it opens, OnInitDialog spreads m_values over the pages, and OnOK gathers
 * their values there again, so that To, called after IDOK, can write the block. The sub mode
 * number ties the parts together: it is the position in the list, in PageOf and in the page
 * holder.
 */
#include "items/link/ProfileModes/ProfileModesDialog.h"

#include <cstring>

#include "items/link/ProfileModes/ProfileModesDialogIds.h"
#include "kitbase/ItemFrame.h"

using namespace profilemodes;

ProfileModesDialog::ProfileModesDialog(HINSTANCE module)
    : Dialog(module, IDD_PROFILE_MODES),
      m_handsfree(module),
      m_headset(module),
      m_a2dp(module),
      m_audio(module),
      m_test(module),
      m_sniff(module),
      m_park(module),
      m_hold(module),
      m_holder([this] { return Controls().WidthInPixels(Controls().At(IDC_PAGE_HOLDER).def->cx); },
               [this](UINT periodMs) {
                   // A period of zero stops the timer; its ticks reach the holder through OnTimer.
                   if (periodMs)
                       SetTimer(platform::SlideHolder::kTimerId, periodMs);
                   else
                       KillTimer();
               }) {}

void ProfileModesDialog::From(const ProfileModesParam& p) {
    m_nSubMode = ClampIndex(p.nSubMode, kSubModes);
    m_dwProfEndDelay = p.dwProfEndDelay;
    m_strDescription =
        kitbase::ShownDescription(Module(), p.szDescription, sizeof p.szDescription, IDS_DEFAULT_DESCRIPTION);
    // The whole block is kept, so bytes after nHaACC that no page sets go back through To as they
    // came.
    m_values = p;
}

void ProfileModesDialog::To(ProfileModesParam& p) const {
    p.nSubMode = m_nSubMode;
    p.dwProfEndDelay = m_dwProfEndDelay;
    kitbase::CopyToField(p.szDescription, sizeof p.szDescription, m_strDescription);
    // The pages' fields, offset 64 to the end of the block.
    constexpr size_t first = offsetof(ProfileModesParam, nHaACC);
    // Copied as one run of bytes: a page field placed before nHaACC would not be carried, one
    // placed after it is.
    std::memcpy(reinterpret_cast<char*>(&p) + first, reinterpret_cast<const char*>(&m_values) + first,
                sizeof p - first);
}

ProfilePage& ProfileModesDialog::PageOf(int subMode) {
    // One entry for each list position: 2 gives the handsfree page as 0 does, and 10, the
    // exit-only mode, shares the test page with 6. A missing entry would be a null pointer.
    ProfilePage* pages[kSubModes] = {&m_handsfree, &m_headset, &m_handsfree, &m_headset, &m_a2dp, &m_audio,
                                     &m_test,      &m_sniff,   &m_park,      &m_hold,    &m_test};
    return *pages[ClampIndex(subMode, kSubModes)];
}

bool ProfileModesDialog::OnInitDialog() {
    Dialog::OnInitDialog();
    m_handsfree.From(m_values);
    m_headset.From(m_values);
    m_a2dp.From(m_values);
    m_audio.From(m_values);
    m_sniff.From(m_values);
    m_park.From(m_values);
    m_hold.From(m_values);
    for (ProfilePage* page : std::initializer_list<ProfilePage*>{&m_handsfree, &m_headset, &m_a2dp, &m_audio, &m_test,
                                                                 &m_sniff, &m_park, &m_hold})
        CreatePage(*page, IDC_PAGE_HOLDER);
    // A page that serves two sub modes is added twice, which makes the holder's page number equal
    // to the sub mode.
    for (int subMode = 0; subMode < kSubModes; ++subMode) m_holder.AddPage(PageOf(subMode));
    // The page of the sub mode slides in from the first one.
    m_holder.SelectPage(m_nSubMode);
    // Needs the pages' controls, so it follows CreatePage.
    SetCallActiveBoxes();
    return true;
}

void ProfileModesDialog::DoDataExchange(platform::DataExchange& dx) {
    dx.ListIndex(IDC_SUB_MODE, m_nSubMode);
    dx.Text(IDC_DESCRIPTION, m_strDescription);
    dx.Text(IDC_PROF_END_DELAY, m_dwProfEndDelay);
}

// The handsfree and headset pages serve a sub mode and its audio gateway;
// only the gateway asks whether the call is active at start-up.
void ProfileModesDialog::SetCallActiveBoxes() {
    switch (m_nSubMode) {
        case SUBMODE_HANDSFREE: m_handsfree.Controls().Enable(IDC_HA_CALL_ACTIVE, false); break;
        case SUBMODE_HANDSFREE_GATEWAY: m_handsfree.Controls().Enable(IDC_HA_CALL_ACTIVE, true); break;
        case SUBMODE_HEADSET: m_headset.Controls().Enable(IDC_HE_CALL_ACTIVE, false); break;
        case SUBMODE_HEADSET_GATEWAY: m_headset.Controls().Enable(IDC_HE_CALL_ACTIVE, true); break;
        default: break;
    }
}

void ProfileModesDialog::OnSelChange(int id) {
    if (id != IDC_SUB_MODE || !UpdateData(true)) return;
    // Set before the slide, so the page arrives with its box already right.
    SetCallActiveBoxes();
    m_holder.SelectPage(m_nSubMode);
    UpdateData(false);
}

void ProfileModesDialog::OnTimer(UINT id) { m_holder.OnTimer(id); }

bool ProfileModesDialog::OnKeyDown(int key, UINT modifiers) {
    if (key != platform::VK_TAB || !(modifiers & platform::KEY_CTRL)) return false;
    const bool show = !Controls().IsVisible(IDC_PROF_END_DELAY);
    Controls().Show(IDC_PROF_END_LABEL, show);
    Controls().Show(IDC_PROF_END_DELAY, show);
    return true;
}

// The page of the sub mode is read with its checks, so a value typed
// there and not yet taken is neither lost nor stored out of range.
void ProfileModesDialog::OnOK() {
    if (!UpdateData(true)) return;
    if (!PageOf(m_nSubMode).ReadControls()) return;
    // Reached only after both reads succeed. Every page with values is stored, not just the
    // visible one, so the settings of the other sub modes are kept.
    m_handsfree.To(m_values);
    m_headset.To(m_values);
    m_a2dp.To(m_values);
    m_audio.To(m_values);
    m_sniff.To(m_values);
    m_park.To(m_values);
    m_hold.To(m_values);
    UpdateData(false);
    EndDialog(IDOK);
}
