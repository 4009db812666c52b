/*
 * Throws the out_of_range error shared by the array templates, outside the templates themselves.
 */
#include "platform/collections.h"

void TvThrowIndexError(const char* what, long index, long size) {
    throw std::out_of_range(std::string(what) + ": index " + std::to_string(index) + " out of range (size " +
                            std::to_string(size) + ")");
}
