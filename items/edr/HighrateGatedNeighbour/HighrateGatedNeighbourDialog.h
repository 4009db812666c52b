// The gated adjacent channel power item's configuration dialog: every keyed
// setting but the run state and the hopping scheme, which it shows without
// letting it change.
#pragma once

#include "items/br/NeighbourLeak/NeighbourWalkDialog.h"
#include "items/edr/HighrateGatedNeighbour/HighrateGatedNeighbourBlocks.h"

class HighrateGatedNeighbourDialog : public neighbourleak::WalkDialog {
public:
    explicit HighrateGatedNeighbourDialog(HINSTANCE module);

    // The block into the members, and back after OK.
    void From(const HighrateGatedNeighbourParam& p);
    void To(HighrateGatedNeighbourParam& p) const;

    double m_dLimit1 = 0.0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
};
