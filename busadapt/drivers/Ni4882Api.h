// The NI-488.2 C calls that Busadapt1 forwards to, with the signatures of
// the Linux driver libraries; the simulated driver implements the same.
// Busadapt1 never links these: it resolves them by name at run time.
#pragma once

extern "C" {

typedef unsigned short Addr4882_t;

int ibdev(int board, int pad, int sad, int timeoutCode, int eot, int eos);
int ibonl(int ud, int value);
int ibconfig(int ud, int option, int value);
int ibask(int ud, int option, int* value);
int ibrd(int ud, void* buffer, long count);
int ibwrt(int ud, const void* data, long count);
int ibrsp(int ud, char* statusByte);
int ibln(int ud, int pad, int sad, short* listener);
void SendIFC(int board);
void SetRWLS(int board, const Addr4882_t* addressList);
void FindLstn(int board, const Addr4882_t* padList, Addr4882_t* results, int limit);
int ThreadIbsta(void);
int ThreadIberr(void);
int ThreadIbcnt(void);
long ThreadIbcntl(void);
// Calls back, on a thread of the driver, once a condition of the mask holds
// (RQS on a device: it requests service, seen by the board's automatic
// serial polling); the callback's result is the mask to arm again. Optional:
// not every driver library has it.
typedef int (*GpibNotifyCallback_t)(int ud, int ibsta, int iberr, long ibcntl, void* refData);
int ibnotify(int ud, int mask, GpibNotifyCallback_t callback, void* refData);

// Process-wide values after the last call of any thread.
extern volatile int ibsta;
extern volatile int iberr;
extern volatile int ibcnt;
extern volatile long ibcntl;

}  // extern "C"

namespace ni {

// Status word bits.
constexpr int ERR = 0x8000;
constexpr int TIMO = 0x4000;
constexpr int END = 0x2000;
constexpr int RQS = 0x0800;
constexpr int CMPL = 0x0100;

// Error codes (iberr).
constexpr int EDVR = 0;   // system error (also: no driver)
constexpr int ENOL = 2;   // no listener
constexpr int EARG = 4;   // invalid argument
constexpr int EABO = 6;   // I/O aborted (time-out)
constexpr int ENEB = 7;   // no such board
constexpr int ECAP = 11;  // no capability
constexpr int ETAB = 20;  // result table full

// ibask / ibconfig options.
constexpr int IbaPAD = 0x0001;
constexpr int IbaSAD = 0x0002;
constexpr int IbaTMO = 0x0003;
constexpr int IbcTMO = 0x0003;
constexpr int IbcAUTOPOLL = 0x0007;

// Timeout codes: 0 waits forever, 11 is 1 s, up to 17 for 1000 s.
constexpr int TNONE = 0;
constexpr int T1s = 11;
constexpr int T3s = 12;
constexpr int T10s = 13;
constexpr int T30s = 14;
constexpr int T100s = 15;
constexpr int T300s = 16;
constexpr int T1000s = 17;

constexpr Addr4882_t NOADDR = 0xFFFF;

}  // namespace ni
