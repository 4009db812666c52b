// The program's basic types in one include.
#pragma once

#include "platform/collections.h"
#include "platform/cstring.h"
#include "platform/geometry.h"
#include "platform/wintypes.h"
