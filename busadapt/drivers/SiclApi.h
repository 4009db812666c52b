// The SICL C calls that Busadapt2 maps the adapter interface onto; the
// simulated driver implements the same. Busadapt2 never links these: it
// resolves them by name at run time.
#pragma once

extern "C" {

typedef int INST;  // a session; 0 when an open failed

// Logical-unit record of an interface, as our SICL-compatible driver fills it.
struct lu_info {
    long logical_unit;
    char symname[32];
    char cardname[32];
    long intftype;
    long busaddr;  // the interface's own bus address
    long reserved[16];
};

INST iopen(const char* address);
int iclose(INST id);
int iclear(INST id);
int igpibllo(INST id);
int iwrite(INST id, const char* data, unsigned long length, int endi, unsigned long* written);
int iread(INST id, char* buffer, unsigned long size, int* reason, unsigned long* received);
int ireadstb(INST id, unsigned char* statusByte);
int itimeout(INST id, long milliseconds);
int igeterrno(void);
int igetlu(INST id, int* lu);
int igetluinfo(int lu, struct lu_info* info);
// Installs the session's service-request handler (null: removes it); the
// handler is called on a thread of the library whenever the device requests
// service. Optional: not every library has it.
typedef void (*srqhandler_t)(INST id);
int ionsrq(INST id, srqhandler_t handler);

}  // extern "C"

namespace sicl {

// Error numbers (igeterrno); 0 means the last call of the thread succeeded.
constexpr int I_ERR_NOERROR = 0;
constexpr int I_ERR_SYNTAX = 1;
constexpr int I_ERR_BADADDR = 3;
constexpr int I_ERR_BADID = 4;
constexpr int I_ERR_PARAM = 5;
constexpr int I_ERR_NOCONN = 6;
constexpr int I_ERR_NOTSUPP = 8;
constexpr int I_ERR_NOINTF = 10;
constexpr int I_ERR_TIMEOUT = 15;
constexpr int I_ERR_IO = 16;

// Why a read ended (iread's reason).
constexpr int I_TERM_MAXCNT = 1;
constexpr int I_TERM_END = 4;

}  // namespace sicl
