// The basic-rate test set's configuration dialog, with the limit and
// graphic settings it opens and the note it shows when a pattern does not
// fit the test mode. The dialogs work on copies: the block changes only
// with the configuration dialog's OK.
#pragma once

#include "items/combined/Basicsuite/BasicsuiteBlocks.h"
#include "items/combined/ScanCurves/TestSetDialog.h"
#include "platform/dialog.h"

class PatternDialog : public platform::Dialog {
public:
    explicit PatternDialog(HINSTANCE module);
};

// Keeps what was entered between two openings within one configuration.
class BTTestLimit : public platform::Dialog {
public:
    explicit BTTestLimit(HINSTANCE module);

    void From(const BasicsuiteParams& p);
    void To(BasicsuiteParams& p) const;

    // Lower and upper limit of each quantity, in the order of "Selected Tests".
    double m_dLow[basicsuite::kQuantities] = {};
    double m_dHigh[basicsuite::kQuantities] = {};
    double m_dStartPointPower = 0.0;
    double m_dStartPointModulation = 0.0;
    int m_nSpanPower = -1;
    int m_nSpanModulation = -1;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
};

class BasicsuiteDialog : public combined::TestSetDialog {
public:
    explicit BasicsuiteDialog(HINSTANCE module);

    // The fields the dialog shows into the members, and back after OK;
    // the others stay as they are.
    void From(const BasicsuiteParams& p);
    void To(BasicsuiteParams& p) const;

    int m_bTest[basicsuite::kQuantities] = {};   // the measurement boxes, by bit of "Selected Tests"

    BTTestLimit m_limits;
    PatternDialog m_pattern;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
};
