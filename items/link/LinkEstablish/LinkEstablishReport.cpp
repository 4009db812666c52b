// The call setup item's report: the tester settings and the paging address
// as header lines, then the DUT's information and the connection verdict
// (of a failed call, with the reason the program adds after it).
// What was not read from the DUT in the run stays empty: a call that never
// came up names no version and no maker.
#include "items/link/LinkEstablish/LinkEstablish.h"
#include "items/link/LinkEstablish/LinkEstablishResources.h"

using namespace linkestablish;

CString myTestItem::DutText(const Meas& m, DutField field, const CString& text) {
    return (m.nDutUnread & field) != 0 ? CString() : text;
}

CString myTestItem::LmpVersionName(const Meas& m) const {
    if (m.nLmpVersion <= -1) return kitbase::FieldText(m.szLmpVersionText, sizeof m.szLmpVersionText);
    if (m.nLmpVersion <= kLastLmpVersion) return String(IDS_LMP_VERSION_FIRST + static_cast<UINT>(m.nLmpVersion));
    CString text;
    text.Format(String(IDS_UNASSIGNED), static_cast<int>(m.nLmpVersion));
    return text;
}

CString myTestItem::CompanyName(const Meas& m) const {
    if (m.nCompanyId < 0) return kitbase::FieldText(m.szCompanyText, sizeof m.szCompanyText);
    if (m.nCompanyId <= kLastCompanyId) return String(IDS_COMPANY_FIRST + static_cast<UINT>(m.nCompanyId));
    CString text;
    text.Format(String(IDS_UNASSIGNED), static_cast<int>(m.nCompanyId));
    return text;
}

bool myTestItem::DisplayResult(void* pLink, void* pParam, void* pMeas, int section) {
    SubModuleLink& link = UseLink(pLink);
    const Param& p = ParamOf(pParam);
    const Meas& m = MeasOf(pMeas);
    CString line;
    if (section == 0) {
        const CString hopping = p.nCountry == 0   ? String(IDS_HOPPING_EUROPE_USA)
                                : p.nCountry == 1 ? String(IDS_HOPPING_FRANCE)
                                                  : CString();
        if (p.bAutoRanging)
            line.Format(String(IDS_HEADER_AUTO_RANGING), hopping.c_str(), p.dTxLevel, p.dAttenuationIn,
                        p.dAttenuationOut);
        else
            line.Format(String(IDS_HEADER_MANUAL_LEVEL), hopping.c_str(), p.dTxLevel, p.dAttenuationIn,
                        p.dAttenuationOut, p.dMaximumLevel);
        link.ShowTestSetHeader(line, true);

        CString address;
        UINT source;
        if (p.nAddressSource == ADDRESS_INQUIRE) {
            address = DutText(m, DUT_ADDRESS, kitbase::FieldText(m.szBdAddress, sizeof m.szBdAddress));
            source = IDS_SOURCE_INQUIRE;
        } else if (p.nAddressSource == ADDRESS_SCANNER && link.m_bDutAddressGiven) {
            address = link.m_strDutAddress;
            source = IDS_SOURCE_SCANNER;
        } else if (p.nAddressSource == ADDRESS_HCI) {
            address = kitbase::FieldText(p.szHciAddress, sizeof p.szHciAddress);
            source = IDS_SOURCE_HCI;
        } else {
            address = kitbase::FieldText(p.szDeviceToPage, sizeof p.szDeviceToPage);
            source = IDS_SOURCE_DEFAULT;
        }
        const CString mode = p.nRepetitionMode >= 0 && p.nRepetitionMode <= 2
                                 ? String(IDS_REPETITION_R0 + static_cast<UINT>(p.nRepetitionMode))
                                 : CString();
        line.Format(String(IDS_HEADER_PAGING), address.c_str(), String(source).c_str(), mode.c_str());
        link.ShowTestSetHeader(line, true);

        line.Format(String(IDS_HEADER_MESTOR_ADDRESS),
                    kitbase::FieldText(p.szMestorAddress, sizeof p.szMestorAddress).c_str());
        link.ShowTestSetHeader(line, true);
        link.ShowSingleLine();
        return false;
    }
    if (section == 1) {
        if (m.bCallExecuted) {
            const CString name = kitbase::FieldText(m.szDeviceName, sizeof m.szDeviceName);
            const CString version = kitbase::FieldText(m.szDeviceVersion, sizeof m.szDeviceVersion);
            const CString address = kitbase::FieldText(m.szBdAddress, sizeof m.szBdAddress);
            line.Format(String(IDS_DEVICE_INFORMATION), DutText(m, DUT_NAME, name).c_str(),
                        DutText(m, DUT_VERSIONS, LmpVersionName(m)).c_str(),
                        DutText(m, DUT_VERSIONS, CompanyName(m)).c_str(), DutText(m, DUT_VERSIONS, version).c_str(),
                        DutText(m, DUT_ADDRESS, address).c_str());
            link.ShowTestSetHeader(line, true);
        }
        link.ShowSingleLine();
        // A call that failed reads Failed here, in reports of every age; the
        // reason the run noted (its refusal's message, or the page that went
        // unanswered) follows as this line's reason, not as a second failed
        // line.
        link.ShowTestName(m_hInstance, IDS_CONNECTION_LABEL, nullptr, nullptr);
        link.ShowResult(false, false, false, "", m.bCallPassed, m.bCallExecuted);
        link.ShowSingleLine();
        return true;
    }
    return false;
}
