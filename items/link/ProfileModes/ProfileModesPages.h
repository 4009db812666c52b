// The pages of the sub mode dialog, one for each group of sub modes: each
// a child dialog with its own values and handlers. Enter and Escape on a
// page close nothing; the dialog takes the page's values on its OK.
#pragma once

#include "items/link/ProfileModes/ProfileModesBlocks.h"
#include "platform/cstring.h"
#include "platform/dialog.h"

namespace profilemodes {

class ProfilePage : public platform::Dialog {
public:
    using Dialog::Dialog;
    // Reads the page's controls with their range checks (a message and
    // the focus on the edit when one fails); false then.
    bool ReadControls() { return UpdateData(true); }

protected:
    void OnOK() override {}
    void OnCancel() override {}
    // Reads the controls and writes them back: the page shows its values
    // as it holds them.
    bool Exchange();
};

// The handsfree, headset and audio pages: connector, bit stream, echo
// delay (for the echo bit stream only) and packet type; the first two
// also whether the call is active at start-up, the audio page the air coding.
class VoicePage : public ProfilePage {
public:
    struct Ids {
        UINT page;
        int connector, bitStream, echo, echoLabel, packet;
        int callActive;  // 0 none
        int airCoding;   // 0 none
    };
    VoicePage(HINSTANCE module, const Ids& ids);

    int m_nConnector = 0;
    int m_nBitStream = 0;
    UINT m_dwEchoDelay = 0;
    int m_nPacket = 0;
    int m_bCallActive = 0;
    int m_nAirCoding = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void OnSelChange(int id) override;
    void OnKillFocus(int id) override;
    void OnCommand(int id) override;
    // The hands-free and headset pages keep the same five values, each page
    // in block fields of its own.
    void FromCall(int32_t connector, int32_t bitStream, uint32_t echoDelay, int32_t packet, int32_t callActive);
    void ToCall(int32_t& connector, int32_t& bitStream, uint32_t& echoDelay, int32_t& packet,
                int32_t& callActive) const;

private:
    Ids m_ids;
};

class Dlg1_Ha : public VoicePage {
public:
    explicit Dlg1_Ha(HINSTANCE module);
    void From(const ProfileModesParam& p);
    void To(ProfileModesParam& p) const;
};

class Dlg2_He : public VoicePage {
public:
    explicit Dlg2_He(HINSTANCE module);
    void From(const ProfileModesParam& p);
    void To(ProfileModesParam& p) const;
};

class Dlg4_Au : public VoicePage {
public:
    explicit Dlg4_Au(HINSTANCE module);
    void From(const ProfileModesParam& p);
    void To(ProfileModesParam& p) const;
};

// The A2DP page: the SBC settings, the bitpool checks that correct the
// operator's values and say so, and the bitrate they give.
class Dlg3_A2 : public ProfilePage {
public:
    explicit Dlg3_A2(HINSTANCE module);
    void From(const ProfileModesParam& p);
    void To(ProfileModesParam& p) const;

    int m_nConnector = 0;
    int m_nChannelMode = 0;
    int m_nBlockLength = 0;
    int m_nSubBands = 0;
    int m_nAllocation = 0;
    UINT m_dwMinBitpool = 0;
    UINT m_dwMaxBitpool = 0;
    double m_dBitrate = 0;   // kbit/s, shown only

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void OnPaint() override;
    void OnSelChange(int id) override;
    void OnKillFocus(int id) override;

private:
    // The checks on the values as read; each sets its message in message.
    void CheckMinimum(CString& message);
    void CheckMaximum(CString& message);
    // Bitrate, write-back, then the message when there is one.
    void Conclude(const CString& message);
};

class Dlg5_Te : public ProfilePage {
public:
    explicit Dlg5_Te(HINSTANCE module);
};

class Dlg6_Sn : public ProfilePage {
public:
    explicit Dlg6_Sn(HINSTANCE module);
    void From(const ProfileModesParam& p);
    void To(ProfileModesParam& p) const;

    UINT m_dwInterval = 0;
    UINT m_dwAttempt = 0;
    UINT m_dwTimeout = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void OnKillFocus(int id) override;
};

class Dlg7_Pa : public ProfilePage {
public:
    explicit Dlg7_Pa(HINSTANCE module);
    void From(const ProfileModesParam& p);
    void To(ProfileModesParam& p) const;

    UINT m_dwBeacon = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void OnKillFocus(int id) override;
};

class Dlg8_Ho : public ProfilePage {
public:
    explicit Dlg8_Ho(HINSTANCE module);
    void From(const ProfileModesParam& p);
    void To(ProfileModesParam& p) const;

    UINT m_dwSlots = 0;
    double m_dSeconds = 0;   // shown only

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void OnEditChange(int id) override;
    void OnKillFocus(int id) override;
};

// An index from a stored block within its list: a damaged block opens on
// an entry of the list.
int ClampIndex(int index, int count);

// The SBC bitrate in kbit/s at 48 kHz, by the page's indexes and the
// maximum bitpool.
double SbcBitrate(int channelMode, int blockLength, int subBands, UINT bitpool);

}  // namespace profilemodes
