// The blocks of the call setup item. Both are stored raw in sequence and
// report files: sizes and offsets are fixed.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kitbase/BlockLayout.h"

struct LinkEstablishParam {
    uint8_t bInquirySelected;        // older form of address source Inquire
    uint8_t reserved1[3];
    int32_t nCountry;                // paging hop scheme: 0 Europe/USA, 1 France
    int32_t nHopScheme;              // kept in the file; no effect
    int32_t nPacketType;             // kept in the file; no effect
    int32_t nScenario;               // kept in the file; no effect
    int32_t nRepetitionMode;         // page scan repetition mode R0, R1, R2
    uint8_t bDefault;                // kept in the file; no effect
    uint8_t reserved2[3];
    uint32_t dwConnectionTimeout;    // kept in the file; no effect
    char szDeviceToPage[40];         // fixed DUT address, 12 hex digits
    double dAttenuationIn;           // dB
    uint32_t dwTestSequenceLength;   // kept in the file; no effect
    uint32_t dwPagingTimeout;        // slots of 0.625 ms
    uint32_t dwRxFrequency;          // kept in the file; no effect
    uint8_t reserved3[4];
    double dAttenuationOut;          // dB
    uint32_t dwTxFrequency;          // kept in the file; no effect
    uint8_t reserved4[4];
    double dTxLevel;                 // tester transmit level, dBm
    uint8_t bLoopbackDelay;          // kept in the file; no effect
    uint8_t reserved5[3];
    int32_t nConnector;              // from the common settings; no effect on the commands
    double dMaximumLevel;            // tester's maximum input level without auto ranging, dBm
    double dPageTimeoutMs;           // run state: "Paging Timeout" in ms
    char szMestorAddress[40];        // the tester's own address, 12 hex digits
    uint32_t dwSupervisionTimeout;   // slots
    int32_t nConnectionMode;         // 0 test mode, 1 normal connection
    double dStartTime;               // run state: tick count (ms) when paging started
    uint32_t dwRxSettlingTime;       // ms
    int32_t nTestCtrlOnPacketChange; // 0 off, 1 on
    int32_t nSeqnBehaviour;          // 0 test mode, 1 normal
    char szPinCode[13];              // at most 12 characters
    uint8_t bCallPassed;             // run state: the connection came up
    uint8_t reserved6[8];
    uint8_t bAutoRanging;
    uint8_t reserved7;
    int32_t nAddressSource;          // AddressSource
    uint8_t bHciActive;              // HCI control of the DUT over the auxiliary serial port
    uint8_t bHciReset;
    uint8_t bHciScanEnable;
    uint8_t bHciEnableTestmode;
    uint8_t bHciAcceptConnection;
    char szHciAddress[13];           // run state: the address read through HCI
    uint8_t reserved8[6];
    int32_t nOverridePowerControl;   // 0 off, 1 on
    uint8_t reserved9[4];
};
static_assert(sizeof(LinkEstablishParam) == 272);
static_assert(offsetof(LinkEstablishParam, nCountry) == 4);
static_assert(offsetof(LinkEstablishParam, nRepetitionMode) == 20);
static_assert(offsetof(LinkEstablishParam, bDefault) == 24);
static_assert(offsetof(LinkEstablishParam, dwConnectionTimeout) == 28);
static_assert(offsetof(LinkEstablishParam, szDeviceToPage) == 32);
static_assert(offsetof(LinkEstablishParam, dAttenuationIn) == 72);
static_assert(offsetof(LinkEstablishParam, dwTestSequenceLength) == 80);
static_assert(offsetof(LinkEstablishParam, dwPagingTimeout) == 84);
static_assert(offsetof(LinkEstablishParam, dwRxFrequency) == 88);
static_assert(offsetof(LinkEstablishParam, dAttenuationOut) == 96);
static_assert(offsetof(LinkEstablishParam, dwTxFrequency) == 104);
static_assert(offsetof(LinkEstablishParam, dTxLevel) == 112);
static_assert(offsetof(LinkEstablishParam, bLoopbackDelay) == 120);
static_assert(offsetof(LinkEstablishParam, nConnector) == 124);
static_assert(offsetof(LinkEstablishParam, dMaximumLevel) == 128);
static_assert(offsetof(LinkEstablishParam, dPageTimeoutMs) == 136);
static_assert(offsetof(LinkEstablishParam, szMestorAddress) == 144);
static_assert(offsetof(LinkEstablishParam, dwSupervisionTimeout) == 184);
static_assert(offsetof(LinkEstablishParam, nConnectionMode) == 188);
static_assert(offsetof(LinkEstablishParam, dStartTime) == 192);
static_assert(offsetof(LinkEstablishParam, dwRxSettlingTime) == 200);
static_assert(offsetof(LinkEstablishParam, nTestCtrlOnPacketChange) == 204);
static_assert(offsetof(LinkEstablishParam, nSeqnBehaviour) == 208);
static_assert(offsetof(LinkEstablishParam, szPinCode) == 212);
static_assert(offsetof(LinkEstablishParam, bCallPassed) == 225);
static_assert(offsetof(LinkEstablishParam, bAutoRanging) == 234);
static_assert(offsetof(LinkEstablishParam, nAddressSource) == 236);
static_assert(offsetof(LinkEstablishParam, bHciActive) == 240);
static_assert(offsetof(LinkEstablishParam, bHciAcceptConnection) == 244);
static_assert(offsetof(LinkEstablishParam, szHciAddress) == 245);
static_assert(offsetof(LinkEstablishParam, nOverridePowerControl) == 264);

// The DUT's fields the item reads once the call is up, as bits of
// "DUT Unread": all set when the call is judged, each cleared when its step
// has read a usable answer. The report leaves a field set here empty. A
// block written before the bits were kept holds 0 in their byte (padding
// then): its fields show as stored.
enum DutField : uint8_t {
    DUT_NAME = 0x01,       // "Device Name"
    DUT_VERSIONS = 0x02,   // "LMP Version", "Company ID" and "Device Version", one reply
    DUT_ADDRESS = 0x04,    // "BD Address"
    DUT_ALL = DUT_NAME | DUT_VERSIONS | DUT_ADDRESS,
};

struct LinkEstablishMeas {
    uint8_t bCallPassed;          // 1 connected as configured
    uint8_t bCallExecuted;        // 1 once judged
    char szDeviceName[40];
    uint8_t nDutUnread;           // DutField bits of the fields not read in the run
    uint8_t reserved1;
    int32_t nLmpVersion;          // -1: the tester answered with text (szLmpVersionText)
    int32_t nCompanyId;           // -1: the tester answered with text (szCompanyText)
    char szDeviceVersion[40];
    char szBdAddress[40];         // NAP, UAP, LAP as 12 hex digits
    char szLap[10];               // kept in the file; never written
    char szNap[10];
    char szUap[10];
    char szLmpVersionText[40];
    char szCompanyText[100];
    uint8_t reserved2[2];
};
static_assert(sizeof(LinkEstablishMeas) == 304);
static_assert(offsetof(LinkEstablishMeas, szDeviceName) == 2);
static_assert(offsetof(LinkEstablishMeas, nDutUnread) == 42);
static_assert(offsetof(LinkEstablishMeas, nLmpVersion) == 44);
static_assert(offsetof(LinkEstablishMeas, nCompanyId) == 48);
static_assert(offsetof(LinkEstablishMeas, szDeviceVersion) == 52);
static_assert(offsetof(LinkEstablishMeas, szBdAddress) == 92);
static_assert(offsetof(LinkEstablishMeas, szLap) == 132);
static_assert(offsetof(LinkEstablishMeas, szNap) == 142);
static_assert(offsetof(LinkEstablishMeas, szUap) == 152);
static_assert(offsetof(LinkEstablishMeas, szLmpVersionText) == 162);
static_assert(offsetof(LinkEstablishMeas, szCompanyText) == 202);

// Where the paging target comes from ("BtAddrSource").
enum AddressSource : int32_t {
    ADDRESS_INQUIRE = 0,
    ADDRESS_FIXED = 1,
    ADDRESS_SCANNER = 2,
    ADDRESS_HCI = 3,
};

struct LinkEstablishLayout {
    using Param = LinkEstablishParam;
    using Meas = LinkEstablishMeas;
    static constexpr kitbase::BlockField kParamFields[] = {
        TV_BOOL_FIELD(LinkEstablishParam, bInquirySelected, "Inquiry Selected"),
        TV_FIELD(LinkEstablishParam, nCountry, "Country"),
        TV_FIELD(LinkEstablishParam, nHopScheme, "Hop Scheme"),
        TV_FIELD(LinkEstablishParam, nPacketType, "Packet Type"),
        TV_FIELD(LinkEstablishParam, nScenario, "Scenario"),
        TV_FIELD(LinkEstablishParam, nRepetitionMode, "Repition Mode"),
        TV_BOOL_FIELD(LinkEstablishParam, bDefault, "Default"),
        TV_FIELD(LinkEstablishParam, dwConnectionTimeout, "Connection Timeout"),
        TV_FIELD(LinkEstablishParam, szDeviceToPage, "Device to page"),
        TV_FIELD(LinkEstablishParam, dAttenuationIn, "Attenuation In"),
        TV_FIELD(LinkEstablishParam, dwTestSequenceLength, "Lenght Testsequence"),
        TV_FIELD(LinkEstablishParam, dwPagingTimeout, "Paging Timeout"),
        TV_FIELD(LinkEstablishParam, dwRxFrequency, "RX Frequency"),
        TV_FIELD(LinkEstablishParam, dAttenuationOut, "Attenuation Out"),
        TV_FIELD(LinkEstablishParam, dwTxFrequency, "TX Frequency"),
        TV_FIELD(LinkEstablishParam, dTxLevel, "TX Level"),
        TV_BOOL_FIELD(LinkEstablishParam, bLoopbackDelay, "LoopbackDelay"),
        TV_FIELD(LinkEstablishParam, nConnector, "Connector"),
        TV_FIELD(LinkEstablishParam, dMaximumLevel, "Maximum Level"),
        TV_FIELD(LinkEstablishParam, szMestorAddress, "Address of Mestor"),
        TV_FIELD(LinkEstablishParam, dwSupervisionTimeout, "Supervision Timeout"),
        TV_FIELD(LinkEstablishParam, nConnectionMode, "Connection Testmode/Normal"),
        TV_FIELD(LinkEstablishParam, dStartTime, "Start Time"),
        TV_FIELD(LinkEstablishParam, dwRxSettlingTime, "RX Settling Time"),
        TV_FIELD(LinkEstablishParam, nTestCtrlOnPacketChange, "TestCtrl on Packet change"),
        TV_FIELD(LinkEstablishParam, nSeqnBehaviour, "SEQN Behaviour"),
        TV_FIELD(LinkEstablishParam, szPinCode, "Pin Code"),
        TV_BOOL_FIELD(LinkEstablishParam, bCallPassed, "Call Passed"),
        TV_BOOL_FIELD(LinkEstablishParam, bAutoRanging, "AutoRanging"),
        TV_FIELD(LinkEstablishParam, nAddressSource, "BtAddrSource"),
        TV_BOOL_FIELD(LinkEstablishParam, bHciActive, "HciActive"),
        TV_BOOL_FIELD(LinkEstablishParam, bHciReset, "HciReset"),
        TV_BOOL_FIELD(LinkEstablishParam, bHciScanEnable, "HciScanEnable"),
        TV_BOOL_FIELD(LinkEstablishParam, bHciEnableTestmode, "HciEnableTestmode"),
        TV_BOOL_FIELD(LinkEstablishParam, bHciAcceptConnection, "HciAcceptConnection"),
        TV_FIELD(LinkEstablishParam, nOverridePowerControl, "Override Power Control"),
    };
    static constexpr kitbase::BlockField kMeasFields[] = {
        TV_BOOL_FIELD(LinkEstablishMeas, bCallPassed, "Call Passed"),
        TV_BOOL_FIELD(LinkEstablishMeas, bCallExecuted, "Call Executed"),
        TV_FIELD(LinkEstablishMeas, szDeviceName, "Device Name"),
        TV_FIELD(LinkEstablishMeas, nDutUnread, "DUT Unread"),
        TV_FIELD(LinkEstablishMeas, nLmpVersion, "LMP Version"),
        TV_FIELD(LinkEstablishMeas, nCompanyId, "Company ID"),
        TV_FIELD(LinkEstablishMeas, szDeviceVersion, "Device Version"),
        TV_FIELD(LinkEstablishMeas, szBdAddress, "BD Address"),
        TV_FIELD(LinkEstablishMeas, szLap, "LAP"),
        TV_FIELD(LinkEstablishMeas, szNap, "NAP"),
        TV_FIELD(LinkEstablishMeas, szUap, "UAP"),
    };
};
