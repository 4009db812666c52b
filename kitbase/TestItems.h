// The base class of every test item. The program reaches a plug-in's object
// only through these virtual operations; their order is the binary contract
// between the program and the plug-ins, so it never changes, and the virtual
// destructor stays behind them.
#pragma once

#include "platform/mfc.h"

class SubModuleLink;

// The compatibility text that the program compares at registration.
inline constexpr char kVerificationText[] = "HVT Varex DLL Version 3.0.0";

class TestItems {
public:
    TestItems();

    virtual LONG GetMeasDataSize(void* pParam);
    virtual LONG GetInitParamSize();
    virtual void GetName(char* buffer, int length);
    virtual void ConfigureTest(void* pParam);
    virtual void LoadDefaults(void* pParam);
    virtual void CommonSettings(void* pParam, void* pCommon);
    virtual bool ExecuteTest(void* pLink, void* pParam);
    virtual bool EvaluateResult(void* pLink, void* pParam, void* pMeas);
    virtual bool DemoResult(void* pLink, void* pParam, void* pMeas);
    // True when the section was the item's last result section.
    virtual bool DisplayResult(void* pLink, void* pParam, void* pMeas, int section);
    // True when the section was the item's last graphic section.
    virtual bool DisplayGraphic(void* pLink, void* pParam, void* pMeas, int section);
    // The entry's own description, or null.
    virtual char* GetDescription(void* pParam);
    virtual void LoadParameter(void* pLink, void* pParam);
    virtual void SaveParameter(void* pLink, void* pParam);
    virtual void LoadMeasdata(void* pLink, void* pParam, void* pMeas);
    virtual void SaveMeasdata(void* pLink, void* pParam, void* pMeas);
    virtual ~TestItems();

    // Copies the compatibility text by the rule of strncpy.
    void GetVerificationString(char* buffer, int length);
    // Splits a reply at every "," and ";" (see SubModuleLink::SeparateParts).
    void SeparateParts(CStringArray* parts, const CString* text);
    // Whether the attenuation comes from the attenuation table, combining the
    // flag with the attenuation source the main window reports.
    bool AttTakenFromTable(bool flag);

    HINSTANCE m_hInstance = nullptr;   // the plug-in's module, set by the program at registration
    SubModuleLink* m_pLink = nullptr;  // stored by every operation that receives the link
};

// Second argument of CommonSettings.
struct CommonSettingsRecord {
    double m_dInputAttenuation;
    double m_dOutputAttenuation;
    int32_t m_nConnector;      // 0 = RF1, 1 = RF2
    uint32_t m_dwApplyMask;    // COMMON_APPLY_* bits
    int32_t m_nChannel;
};

enum CommonApply : uint32_t {
    COMMON_APPLY_ATTENUATION = 0x1,
    COMMON_APPLY_CONNECTOR = 0x2,
    COMMON_APPLY_CHANNEL = 0x4,
};
