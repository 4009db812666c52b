// The sub mode item's configuration.
#include "items/link/ProfileModes/ProfileModes.h"
#include "items/link/ProfileModes/ProfileModesDialog.h"

// Cancel leaves every byte of the block as it was.
void myTestItem::ConfigureTest(void* pParam) {
    Param& p = ParamOf(pParam);
    ProfileModesDialog dlg(m_hInstance);
    dlg.From(p);
    if (dlg.DoModal() == IDOK) dlg.To(p);
}
