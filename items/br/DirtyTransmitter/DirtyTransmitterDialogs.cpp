/*
 * Carries the impaired-transmitter settings between the parameter block, the fields of the four
 * editors and their controls. From copies the block into the fields, the two Edit methods run one
 * dialog on them, and To copies them back, so no editor touches the block itself. One dialog class
 * serves both packet classes, its ids deciding which controls it has.
 */
#include "items/br/DirtyTransmitter/DirtyTransmitterDialogs.h"

namespace dirtytx {
namespace {

// A drift switch the list does not offer stays until the operator chooses
// one of its two entries.
void ExchangeDrift(platform::DataExchange& dx, platform::DialogControls& controls, int id, int& drift) {
    // Filling the controls always goes through; reading them back is skipped while the list has no
    // selection, so a stored 7 is still 7 after OK.
    if (!dx.m_bSaveAndValidate || controls.GetCurSel(id) >= 0) dx.ListIndex(id, drift);
}

}  // namespace

SingleValuesDialog::SingleValuesDialog(HINSTANCE module, const SingleValuesIds& ids)
    : Dialog(module, ids.templateId), m_ids(ids) {
    // Names the fields that return to their former values when the dialog ends without OK; a field
    // added to DoDataExchange belongs in this list too.
    KeepUnlessOk(m_nDrift, m_dFrequencyOffset, m_dModulationIndex, m_dSymbolError);
}

void SingleValuesDialog::DoDataExchange(platform::DataExchange& dx) {
    ExchangeDrift(dx, Controls(), m_ids.drift, m_nDrift);
    dx.Text(m_ids.symbolError, m_dSymbolError);
    // Without this control the field is not exchanged and keeps its value.
    if (m_ids.modulationIndex) dx.Text(m_ids.modulationIndex, m_dModulationIndex);
    dx.Text(m_ids.frequencyOffset, m_dFrequencyOffset);
}

// The ids are copied, but their per-set arrays are only pointed to and must outlive the dialog.
UserTableDialog::UserTableDialog(HINSTANCE module, const UserTableIds& ids) : Dialog(module, ids.templateId), m_ids(ids) {
    KeepUnlessOk(m_nDrift, m_adFrequencyOffset, m_adModulationIndex, m_adSymbolError);
}

void UserTableDialog::DoDataExchange(platform::DataExchange& dx) {
    ExchangeDrift(dx, Controls(), m_ids.drift, m_nDrift);
    // Fields count from 1 and id arrays from 0: set 1 pairs m_adFrequencyOffset[1] with
    // frequencyOffset[0]. The fields have room for kBasicRateSets sets, so m_ids.sets must not
    // exceed that.
    for (int k = 1; k <= m_ids.sets; ++k) {
        dx.Text(m_ids.frequencyOffset[k - 1], m_adFrequencyOffset[k]);
        if (m_ids.modulationIndex) dx.Text(m_ids.modulationIndex[k - 1], m_adModulationIndex[k]);
        dx.Text(m_ids.symbolError[k - 1], m_adSymbolError[k]);
    }
}

Editors::Editors(HINSTANCE module, const EditorIds& ids)
    : basicSingle(module, ids.basicSingle),
      basicTable(module, ids.basicTable),
      edrSingle(module, ids.edrSingle),
      edrTable(module, ids.edrTable) {}

void Editors::From(const BasicRateGroup& br, const EdrGroup& edr) {
    basicSingle.m_nDrift = br.nSingleDrift;
    basicSingle.m_dFrequencyOffset = br.dSingleFrequencyOffset;
    basicSingle.m_dModulationIndex = br.dSingleModulationIndex;
    basicSingle.m_dSymbolError = br.dSingleSymbolError;
    basicTable.m_nDrift = br.nTableDrift;
    for (int k = 1; k <= kBasicRateSets; ++k) {
        basicTable.m_adFrequencyOffset[k] = br.adTableFrequencyOffset[k];
        basicTable.m_adModulationIndex[k] = br.adTableModulationIndex[k];
        basicTable.m_adSymbolError[k] = br.adTableSymbolError[k];
    }
    edrSingle.m_nDrift = edr.nSingleDrift;
    edrSingle.m_dFrequencyOffset = edr.dSingleFrequencyOffset;
    edrSingle.m_dSymbolError = edr.dSingleSymbolError;
    edrTable.m_nDrift = edr.nTableDrift;
    // The EDR editor has the same eleven-element arrays as the basic-rate one, but only elements 1
    // to 3 are carried.
    for (int k = 1; k <= kEdrSets; ++k) {
        edrTable.m_adFrequencyOffset[k] = edr.adTableFrequencyOffset[k];
        edrTable.m_adSymbolError[k] = edr.adTableSymbolError[k];
    }
}

void Editors::To(BasicRateGroup& br, EdrGroup& edr) const {
    br.nSingleDrift = basicSingle.m_nDrift;
    br.dSingleFrequencyOffset = basicSingle.m_dFrequencyOffset;
    br.dSingleModulationIndex = basicSingle.m_dModulationIndex;
    br.dSingleSymbolError = basicSingle.m_dSymbolError;
    br.nTableDrift = basicTable.m_nDrift;
    for (int k = 1; k <= kBasicRateSets; ++k) {
        br.adTableFrequencyOffset[k] = basicTable.m_adFrequencyOffset[k];
        br.adTableModulationIndex[k] = basicTable.m_adModulationIndex[k];
        br.adTableSymbolError[k] = basicTable.m_adSymbolError[k];
    }
    edr.nSingleDrift = edrSingle.m_nDrift;
    edr.dSingleFrequencyOffset = edrSingle.m_dFrequencyOffset;
    edr.dSingleSymbolError = edrSingle.m_dSymbolError;
    edr.nTableDrift = edrTable.m_nDrift;
    for (int k = 1; k <= kEdrSets; ++k) {
        edr.adTableFrequencyOffset[k] = edrTable.m_adFrequencyOffset[k];
        edr.adTableSymbolError[k] = edrTable.m_adSymbolError[k];
    }
}

// The result of DoModal can be ignored: after a cancel the fields are back at their old values,
// and To would write those.
void Editors::EditTable(bool edrPacket) { (edrPacket ? edrTable : basicTable).DoModal(); }

void Editors::EditSingleValues(bool edrPacket) { (edrPacket ? edrSingle : basicSingle).DoModal(); }

}  // namespace dirtytx
