// Picture files of copied charts: uncompressed BMP with a 40-byte
// information header, 24 bits per pixel, rows from the bottom row up, each
// padded to a multiple of 4 bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The file's bytes for a picture of width × height pixels given as RGB
// triples, top row first. Empty when the size is not positive or too large
// for the format.
std::string EncodeBmp24(int width, int height, const uint8_t* rgbTopDown);

// Encodes and writes the picture as a whole (the old file stays on failure).
bool WriteBmpFile(std::string_view path, int width, int height, const uint8_t* rgbTopDown);
