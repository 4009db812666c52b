/*
 * Sets out the line dialog of the remote port: serialline::WithGroups joins the line's radio
 * groups with this dialog's OK and Cancel, and serialline::Exchange moves the chosen indexes
 * between controls and members.
 */
#include "app/dialogs/ports/UConfRS232Dialog.h"

#include "app/dialogs/ports/PortDialogIds.h"
#include "app/dialogs/ports/SerialLineTemplate.h"
#include "platform/strtable.h"

namespace {

using platform::ControlKind;

constexpr std::array<platform::DialogControl, 2> kOwn = {{
    {IDOK, ControlKind::DefaultPushButton, 236, 7, 50, 14, "OK", "OK", 0},
    {IDCANCEL, ControlKind::PushButton, 236, 24, 50, 14, "Cancel", "Abbrechen", 0},
}};
// Joined at compile time into one table that lives as long as the program, so kDialogs can point
// at its data.
constexpr auto kControls = serialline::WithGroups(kOwn);

const platform::DialogTemplate kDialogs[] = {
    {portids::IDD_REMOTE_RS232, "Remote Control Port (RS232)", "Fernsteuerschnittstelle (RS232)", 293, 156,
     kControls.data(), kControls.size()},
};
TV_DIALOG_TEMPLATES(kDialogs);

}  // namespace

UConfRS232Dialog::UConfRS232Dialog() : platform::Dialog(platform::AppInstance(), portids::IDD_REMOTE_RS232) {}

void UConfRS232Dialog::DoDataExchange(platform::DataExchange& dx) {
    serialline::Exchange(dx, m_nBaudrate, m_nParity, m_nProtocol, m_nStopBits, m_nDataBits);
}
