// The adjacent channel power item's configuration dialog: every setting of
// the parameter block but the run state, with the sweep time typed or chosen
// from a list.
#pragma once

#include "items/br/NeighbourLeak/NeighbourLeakBlocks.h"
#include "items/br/NeighbourLeak/NeighbourWalkDialog.h"

class NeighbourLeakDialog : public neighbourleak::WalkDialog {
public:
    explicit NeighbourLeakDialog(HINSTANCE module);

    // The block into the members, and back after OK.
    void From(const NeighbourLeakParam& p);
    void To(NeighbourLeakParam& p) const;

    UINT m_dwSweepTime = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void OnSelChange(int id) override;

private:
    // The sweep-time chooser shows the entry of the sweep time, or its last
    // entry when none has that text.
    void ShowSweepTimeChoice();
    void OnSweepTimeChosen();
};
