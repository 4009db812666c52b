/*
 * Supplies the neutral behaviour a test item inherits for each operation it does not override:
 * sizes of 0, steps that succeed, loads and saves that do nothing. The non-virtual helpers add a
 * bounded text copy, reply splitting and a query to the main window.
 */
#include "kitbase/TestItems.h"

#include <cstring>

#include "kitbase/SplitParts.h"
#include "platform/runhost.h"
#include "platform/messages.h"

namespace {

// strncpy with an int length; a length of 0 or less copies nothing.
void CopyByStrncpyRule(char* buffer, int length, const char* text) {
    // A text of length or more characters leaves the buffer without a terminating zero:
    // "Undefined" needs a length of 10, and 9 copies the letters alone. Shorter texts are padded
    // with zeros up to length.
    if (buffer && length > 0) std::strncpy(buffer, text, static_cast<size_t>(length));
}

}  // namespace

TestItems::TestItems() = default;
TestItems::~TestItems() = default;

LONG TestItems::GetMeasDataSize(void*) { return 0; }
LONG TestItems::GetInitParamSize() { return 0; }
void TestItems::GetName(char* buffer, int length) { CopyByStrncpyRule(buffer, length, "Undefined"); }
void TestItems::ConfigureTest(void*) {}
void TestItems::LoadDefaults(void*) {}
void TestItems::CommonSettings(void*, void*) {}
bool TestItems::ExecuteTest(void*, void*) { return true; }
bool TestItems::EvaluateResult(void*, void*, void*) { return true; }
bool TestItems::DemoResult(void*, void*, void*) { return true; }
bool TestItems::DisplayResult(void*, void*, void*, int) { return true; }
bool TestItems::DisplayGraphic(void*, void*, void*, int) { return true; }
char* TestItems::GetDescription(void*) { return nullptr; }
void TestItems::LoadParameter(void*, void*) {}
void TestItems::SaveParameter(void*, void*) {}
void TestItems::LoadMeasdata(void*, void*, void*) {}
void TestItems::SaveMeasdata(void*, void*, void*) {}

void TestItems::GetVerificationString(char* buffer, int length) {
    CopyByStrncpyRule(buffer, length, kVerificationText);
}

void TestItems::SeparateParts(CStringArray* parts, const CString* text) {
    // A null text is split as an empty string; a null list makes the call do nothing.
    if (parts) kitbase::SplitParts(*parts, text ? *text : CString());
}

bool TestItems::AttTakenFromTable(bool flag) {
    // The window is asked on each call. Answer 1 inverts the flag, while 2 and the remaining
    // answers decide without it.
    switch (platform::SendToMainWindow(WM_TV_QUERY_ATTENUATION_SOURCE, 0, 0)) {
    case 1: return !flag;
    case 2: return true;
    default: return false;
    }
}
