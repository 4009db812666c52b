// An adapter module that lacks GPIB_ibln: the binding must treat it as
// missing. Built with ADAPTER_WITH_IBLN it has all sixteen but not the
// optional notification, as adapters of earlier builds.
#include "busadapt/GpibAdapter.h"

GPIB_ADAPTER_API void GPIB_SendIFC(int32_t, const char*) {}
GPIB_ADAPTER_API void GPIB_SetRWLS(int32_t, const uint16_t*, const char*) {}
GPIB_ADAPTER_API int32_t GPIB_ibdev(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, const char*) { return -1; }
GPIB_ADAPTER_API int32_t GPIB_ThreadIbsta(void) { return kGpibErr; }
GPIB_ADAPTER_API int32_t GPIB_ThreadIberr(void) { return 0; }
GPIB_ADAPTER_API int32_t GPIB_ThreadIbcntl(void) { return 0; }
GPIB_ADAPTER_API int32_t GPIB_ibconfig(int32_t, int32_t, int32_t) { return kGpibErr; }
GPIB_ADAPTER_API int32_t GPIB_ibonl(int32_t, int32_t) { return kGpibErr; }
GPIB_ADAPTER_API int32_t GPIB_ibrsp(int32_t, char*) { return kGpibErr; }
GPIB_ADAPTER_API int32_t GPIB_ibrd(int32_t, void*, int32_t) { return kGpibErr; }
GPIB_ADAPTER_API int32_t GPIB_ibwrt(int32_t, const void*, int32_t) { return kGpibErr; }
GPIB_ADAPTER_API int32_t GPIB_ibask(int32_t, int32_t, int32_t*, const char*) { return kGpibErr; }
GPIB_ADAPTER_API void GPIB_FindLstn(int32_t, const uint16_t*, uint16_t*, int32_t, const char*) {}
GPIB_ADAPTER_API int32_t GPIB_ibsta(void) { return kGpibErr; }
GPIB_ADAPTER_API int32_t GPIB_ibcntl(void) { return 0; }
#ifdef ADAPTER_WITH_IBLN
GPIB_ADAPTER_API int32_t GPIB_ibln(int32_t, int32_t, int32_t, int16_t*) { return kGpibErr; }
#endif
