// The GPIB adapter binding: the adapter module chosen by the card setting is
// loaded from the start-up folder and its sixteen functions are bound into
// the process-wide table, with the fall-backs of start-up and of the
// remote-port command.
#include <string>

#include "app/engine/settings/AppSettings.h"
#include "app/engine/bus/GpibFunctions.h"
#include "app/engine/bus/GpibStrings.h"
#include "app/engine/plugins/ProgramModules.h"
#include "app/engine/app/TelvanoApp.h"
#include "platform/messagebox.h"
#include "platform/strtable.h"

GpibFunctions g_Gpib;

namespace {

// The card setting: which adapter the program binds.
constexpr int32_t kNoGpibCard = 0;
constexpr int32_t kNiCard = 1;
constexpr int32_t kSiclCard = 2;

using programmodules::kNiAdapterFile;
using programmodules::kSiclAdapterFile;

template <typename T>
bool BindSlot(const platform::Module& adapter, T& slot, const char* name) {
    slot = reinterpret_cast<T>(adapter.Symbol(name));
    return slot != nullptr;
}

void ShowGpibMessage(UINT id) {
    platform::MessageBox(platform::LoadString(platform::AppInstance(), id).c_str(), "Telvano", platform::MB_OK);
}

}  // namespace

bool GpibFunctions::Bind(const platform::Module& adapter) {
    const bool all = BindSlot(adapter, SendIFC, "GPIB_SendIFC") && BindSlot(adapter, SetRWLS, "GPIB_SetRWLS") &&
           BindSlot(adapter, ibdev, "GPIB_ibdev") && BindSlot(adapter, ThreadIbsta, "GPIB_ThreadIbsta") &&
           BindSlot(adapter, ThreadIberr, "GPIB_ThreadIberr") &&
           BindSlot(adapter, ThreadIbcntl, "GPIB_ThreadIbcntl") && BindSlot(adapter, ibconfig, "GPIB_ibconfig") &&
           BindSlot(adapter, ibonl, "GPIB_ibonl") && BindSlot(adapter, ibrsp, "GPIB_ibrsp") &&
           BindSlot(adapter, ibrd, "GPIB_ibrd") && BindSlot(adapter, ibwrt, "GPIB_ibwrt") &&
           BindSlot(adapter, ibask, "GPIB_ibask") && BindSlot(adapter, FindLstn, "GPIB_FindLstn") &&
           BindSlot(adapter, ibsta, "GPIB_ibsta") && BindSlot(adapter, ibcntl, "GPIB_ibcntl") &&
           BindSlot(adapter, ibln, "GPIB_ibln");
    if (all) BindSlot(adapter, ibnotify, "GPIB_ibnotify");
    return all;
}

void CTelvanoApp::UnloadGpibAdapter() {
    // No slot may point into a module that is going away.
    g_Gpib = GpibFunctions{};
    platform::Module::Close(m_hGpibAdapter);
    m_hGpibAdapter = nullptr;
}

bool CTelvanoApp::LoadGpibAdapter(const char* adapterFile) {
    UnloadGpibAdapter();
    std::string path = adapterFile ? adapterFile : "";
    if (path.empty() || path[0] != '/') path = std::string(m_pSettings->m_szAppDirectory) + "/" + path;
    m_hGpibAdapter = platform::Module::Open(path);
    if (!m_hGpibAdapter) return false;
    // Bound into a table of its own and installed only when complete: an
    // adapter that lacks a function is not used at all.
    GpibFunctions bound;
    if (!bound.Bind(*m_hGpibAdapter)) return false;
    g_Gpib = bound;
    return true;
}

void CTelvanoApp::LoadGpibAdapterAtStartup() {
    AppSettings& settings = *m_pSettings;
    if (settings.m_nInstalledGpibCard == kSiclCard && !LoadGpibAdapter(kSiclAdapterFile)) {
        ShowGpibMessage(gpibstr::IDS_GPIB_NO_SICL_DRIVER);
        settings.m_nInstalledGpibCard = kNiCard;
    }
    if (settings.m_nInstalledGpibCard == kNiCard && !LoadGpibAdapter(kNiAdapterFile)) {
        ShowGpibMessage(gpibstr::IDS_GPIB_NO_NI_DRIVER);
        settings.m_nInstalledGpibCard = kNoGpibCard;
        settings.m_bIeee488Active = 0;
    }
}

void CTelvanoApp::ChangeGpibCard(bool siclCard) {
    AppSettings& settings = *m_pSettings;
    const int32_t card = siclCard ? kSiclCard : kNiCard;
    if (settings.m_nInstalledGpibCard == card) return;
    settings.m_nInstalledGpibCard = card;
    if (!LoadGpibAdapter(siclCard ? kSiclAdapterFile : kNiAdapterFile)) {
        ShowGpibMessage(gpibstr::IDS_GPIB_NOT_AVAILABLE);
        settings.m_nInstalledGpibCard = kNoGpibCard;
        settings.m_bIeee488Active = 0;
    }
}
