// The pass and fail indicator pictures of the result lines: PNG files,
// decoded once and kept until the report asks for a picture of another path.
#pragma once

#include <memory>

#include "platform/cstring.h"
#include "platform/gdiobjects.h"

namespace kitbase {

// The PNG file at path as a bitmap; null when it cannot be read as a PNG.
std::unique_ptr<CBitmap> DecodePng(const char* path);

enum class Indication { Pass, Fail };

// The picture for one verdict, decoded from path the first time that path is
// asked for. A file that cannot be read gives null and is tried again on the
// next call.
std::shared_ptr<const CBitmap> IndicatorPicture(Indication verdict, const CString& path);

}  // namespace kitbase
