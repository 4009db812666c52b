// The GPIB adapter interface: sixteen C functions with the names, arguments
// and meaning of the NI-488.2 calls of the same name, prefixed "GPIB_".
// Both adapter modules export exactly these; the program binds them by name,
// so it runs with either vendor's interface card. Every argument is a 32-bit
// integer or a pointer; "name" is the interface name of adapters that address
// by name (null where none is given).
//
// An adapter may export one more function, GPIB_ibnotify, where its driver
// can tell when a device requests service; the program binds it optionally
// and, without it, polls the device's status byte instead.
#pragma once

#include <cstdint>

#define GPIB_ADAPTER_API extern "C" __attribute__((visibility("default")))

// Status word bit of a failed call; the only bit the program tests.
constexpr int32_t kGpibErr = 0x8000;
// Serial-poll status byte: a reply is waiting (message available).
constexpr int32_t kGpibMav = 0x10;
// Serial-poll status byte: the device requested service.
constexpr int32_t kGpibRequestedService = 0x40;
// Status word and notification mask bit: the device requests service.
constexpr int32_t kGpibRqs = 0x0800;
// End of an address list.
constexpr uint16_t kGpibNoAddr = 0xFFFF;

GPIB_ADAPTER_API void GPIB_SendIFC(int32_t board, const char* name);
GPIB_ADAPTER_API void GPIB_SetRWLS(int32_t board, const uint16_t* addressList, const char* name);
GPIB_ADAPTER_API int32_t GPIB_ibdev(int32_t board, int32_t pad, int32_t sad, int32_t timeoutSeconds,
                                    int32_t eot, int32_t eos, const char* name);
GPIB_ADAPTER_API int32_t GPIB_ThreadIbsta(void);
GPIB_ADAPTER_API int32_t GPIB_ThreadIberr(void);
GPIB_ADAPTER_API int32_t GPIB_ThreadIbcntl(void);
GPIB_ADAPTER_API int32_t GPIB_ibconfig(int32_t ud, int32_t option, int32_t value);
GPIB_ADAPTER_API int32_t GPIB_ibonl(int32_t ud, int32_t value);
GPIB_ADAPTER_API int32_t GPIB_ibrsp(int32_t ud, char* statusByte);
GPIB_ADAPTER_API int32_t GPIB_ibrd(int32_t ud, void* buffer, int32_t size);
GPIB_ADAPTER_API int32_t GPIB_ibwrt(int32_t ud, const void* data, int32_t count);
GPIB_ADAPTER_API int32_t GPIB_ibask(int32_t board, int32_t option, int32_t* value, const char* name);
GPIB_ADAPTER_API void GPIB_FindLstn(int32_t board, const uint16_t* addressList, uint16_t* results,
                                    int32_t limit, const char* name);
GPIB_ADAPTER_API int32_t GPIB_ibsta(void);
GPIB_ADAPTER_API int32_t GPIB_ibcntl(void);
GPIB_ADAPTER_API int32_t GPIB_ibln(int32_t board, int32_t pad, int32_t sad, int16_t* listener);

// The optional seventeenth: while armed with the mask kGpibRqs, the driver
// calls back (on a thread of its own) once the device requests service; the
// callback's result is the mask to arm again (0: disarmed). A mask of 0
// disarms; once that call has returned the callback is not running and is
// not called again. Closing the descriptor disarms it as well. Fails with
// the error bit where the driver cannot notify.
typedef int32_t (*GpibNotifyCallback)(int32_t ud, int32_t ibsta, int32_t iberr, int32_t ibcntl, void* refData);
GPIB_ADAPTER_API int32_t GPIB_ibnotify(int32_t ud, int32_t mask, GpibNotifyCallback callback, void* refData);

// Pointer types of the sixteen, for the program's function table.
using GPIB_SendIFC_t = decltype(&GPIB_SendIFC);
using GPIB_SetRWLS_t = decltype(&GPIB_SetRWLS);
using GPIB_ibdev_t = decltype(&GPIB_ibdev);
using GPIB_ThreadIbsta_t = decltype(&GPIB_ThreadIbsta);
using GPIB_ThreadIberr_t = decltype(&GPIB_ThreadIberr);
using GPIB_ThreadIbcntl_t = decltype(&GPIB_ThreadIbcntl);
using GPIB_ibconfig_t = decltype(&GPIB_ibconfig);
using GPIB_ibonl_t = decltype(&GPIB_ibonl);
using GPIB_ibrsp_t = decltype(&GPIB_ibrsp);
using GPIB_ibrd_t = decltype(&GPIB_ibrd);
using GPIB_ibwrt_t = decltype(&GPIB_ibwrt);
using GPIB_ibask_t = decltype(&GPIB_ibask);
using GPIB_FindLstn_t = decltype(&GPIB_FindLstn);
using GPIB_ibsta_t = decltype(&GPIB_ibsta);
using GPIB_ibcntl_t = decltype(&GPIB_ibcntl);
using GPIB_ibln_t = decltype(&GPIB_ibln);
using GPIB_ibnotify_t = decltype(&GPIB_ibnotify);
