// Picture files of the report view (the start picture, the header picture,
// the hint picture): read with the picture library in whatever format their
// name or content says.
#pragma once

#include <memory>

#include "platform/gdiobjects.h"

class CDC;

namespace picturefile {

// The picture, or null when the file is missing or cannot be read.
std::unique_ptr<CBitmap> Load(const char* path);

// Whether the picture library reads files of the type the name's
// extension says.
bool IsPictureName(const char* path);

// Draws the picture centred in a w x h area at (0, 0); a picture larger than
// the area is cut equally on both sides.
void DrawCentred(CDC& dc, const CBitmap& picture, int width, int height);

// The picture library set up for the lifetime of a scope (one paint).
class LibraryScope {
public:
    LibraryScope();
    ~LibraryScope();
    LibraryScope(const LibraryScope&) = delete;
    LibraryScope& operator=(const LibraryScope&) = delete;
};

// The picture library's version and notice texts (About box).
const char* LibraryVersion();
const char* LibraryNotice();

}  // namespace picturefile
