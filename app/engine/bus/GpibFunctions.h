// The GPIB function table: the sixteen functions of the loaded GPIB adapter,
// through which every GPIB access of the program goes. Filled by
// CTelvanoApp::LoadGpibAdapter; read by the connections, the sequencer and
// the remote-port dialog's bus search. The table is either complete (all
// sixteen from one loaded adapter) or empty: test Usable() before calling,
// and report "GPIB not available" when it is not. The notification of a
// device's service request is bound where the adapter has it, and may be
// missing from a usable table.
#pragma once

#include "busadapt/GpibAdapter.h"
#include "platform/module.h"

struct GpibFunctions {
    GPIB_SendIFC_t SendIFC = nullptr;
    GPIB_SetRWLS_t SetRWLS = nullptr;
    GPIB_ibdev_t ibdev = nullptr;
    GPIB_ThreadIbsta_t ThreadIbsta = nullptr;
    GPIB_ThreadIberr_t ThreadIberr = nullptr;
    GPIB_ThreadIbcntl_t ThreadIbcntl = nullptr;
    GPIB_ibconfig_t ibconfig = nullptr;
    GPIB_ibonl_t ibonl = nullptr;
    GPIB_ibrsp_t ibrsp = nullptr;
    GPIB_ibrd_t ibrd = nullptr;
    GPIB_ibwrt_t ibwrt = nullptr;
    GPIB_ibask_t ibask = nullptr;
    GPIB_FindLstn_t FindLstn = nullptr;
    GPIB_ibsta_t ibsta = nullptr;
    GPIB_ibcntl_t ibcntl = nullptr;
    GPIB_ibln_t ibln = nullptr;
    GPIB_ibnotify_t ibnotify = nullptr;  // optional

    // All sixteen bound: an adapter is loaded and may be called.
    bool Usable() const { return ibln != nullptr; }

    // Looks the sixteen names up in the module, in the table's order; false
    // at the first one missing (the table is then partly filled). The
    // optional notification is looked up once all sixteen are there.
    bool Bind(const platform::Module& adapter);
};

// The process-wide table.
extern GpibFunctions g_Gpib;
