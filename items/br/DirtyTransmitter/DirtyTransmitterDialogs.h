// The four dialogs that edit the impaired-transmitter settings: single
// values and user table, each for the basic-rate and the enhanced-data-rate
// packet types. Templates and control ids are the item's own; a dialog
// closed with OK keeps what was entered until its owner takes it over, one
// closed otherwise keeps what it had.
#pragma once

#include "items/br/DirtyTransmitter/DirtyTransmitterBlocks.h"
#include "platform/dialog.h"

namespace dirtytx {

struct SingleValuesIds {
    UINT templateId;
    int drift;             // "Drift:" list, its index the drift switch
    int symbolError;
    int modulationIndex;   // 0: the dialog has none
    int frequencyOffset;
};

struct UserTableIds {
    UINT templateId;
    int drift;
    int sets;
    // Per set 1..sets, the edit of each column (modulation index: null
    // when the table has none).
    const int* frequencyOffset;
    const int* modulationIndex;
    const int* symbolError;
};

class SingleValuesDialog : public platform::Dialog {
public:
    SingleValuesDialog(HINSTANCE module, const SingleValuesIds& ids);

    int m_nDrift = 0;
    double m_dFrequencyOffset = 0.0;
    double m_dModulationIndex = 0.0;
    double m_dSymbolError = 0.0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;

private:
    SingleValuesIds m_ids;
};

class UserTableDialog : public platform::Dialog {
public:
    UserTableDialog(HINSTANCE module, const UserTableIds& ids);

    int m_nDrift = 0;
    // Set k is element k.
    double m_adFrequencyOffset[kBasicRateSets + 1] = {};
    double m_adModulationIndex[kBasicRateSets + 1] = {};
    double m_adSymbolError[kBasicRateSets + 1] = {};

protected:
    void DoDataExchange(platform::DataExchange& dx) override;

private:
    UserTableIds m_ids;
};

struct EditorIds {
    SingleValuesIds basicSingle;
    UserTableIds basicTable;
    SingleValuesIds edrSingle;
    UserTableIds edrTable;
};

// The four dialogs as a configuration dialog owns them: filled from the
// block when it opens, opened by its two buttons, and read back into the
// block only when it ends with OK.
class Editors {
public:
    Editors(HINSTANCE module, const EditorIds& ids);

    void From(const BasicRateGroup& basicRate, const EdrGroup& edr);
    // Element 0 of the tables is never touched.
    void To(BasicRateGroup& basicRate, EdrGroup& edr) const;

    // "Edit table" and "Edit single values": the dialog of the packet class.
    void EditTable(bool edrPacket);
    void EditSingleValues(bool edrPacket);

    SingleValuesDialog basicSingle;
    UserTableDialog basicTable;
    SingleValuesDialog edrSingle;
    UserTableDialog edrTable;
};

}  // namespace dirtytx
