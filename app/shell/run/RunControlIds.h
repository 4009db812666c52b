// Dialog and control ids of the run-control prompts and the softkey dialog,
// as the program's resources number them, so tests find controls by id.
#pragma once

constexpr int IDD_SOFTKEY_DEFINITION = 9012;   // "Configure Softkey Settings"
constexpr int IDC_SOFTKEY_FUNCTION_FIRST = 1197;
constexpr int IDC_SOFTKEY_PRESSED = 1203;
constexpr int IDC_SOFTKEY_RELEASED = 1204;
constexpr int IDC_SOFTKEY_LIST_SECTION = 1205;
