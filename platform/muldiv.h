// MulDiv: number * numerator / denominator with a 64-bit intermediate product,
// rounded to the nearest integer, halves away from zero. Gives -1 when the
// denominator is 0 or the result does not fit in 32 bits.
#pragma once

namespace platform {

int MulDiv(int number, int numerator, int denominator);

}  // namespace platform

using platform::MulDiv;
