#pragma once

// Small numeric helpers shared by the outline geometry.

#include <cmath>

#include "platform/Exceptions.h"

// pi as the outline geometry uses it for degree conversions.
inline constexpr double GeomPi = 3.141592653589793;

// The most chords one element is replaced by: a tolerance or step finer than
// its span / MaxChordsPerElement is taken as that, so that a tiny one cannot
// ask for billions of lines.
inline constexpr int MaxChordsPerElement = 10000;

// a * b, raising the floating-point error the processor would have trapped:
// an overflow to infinity from finite operands raises EOverflow, a NaN from
// non-NaN operands (0 times infinity) raises EInvalidOp.
inline double CheckedMultiply(double a, double b) {
    const double r = a * b;
    if (std::isnan(r) && !std::isnan(a) && !std::isnan(b))
        throw EInvalidOp("Invalid floating point operation");
    if (std::isinf(r) && !std::isinf(a) && !std::isinf(b)) throw EOverflow("Floating point overflow");
    return r;
}

// a - b with the same checks.
inline double CheckedSubtract(double a, double b) {
    const double r = a - b;
    if (std::isnan(r) && !std::isnan(a) && !std::isnan(b))
        throw EInvalidOp("Invalid floating point operation");
    if (std::isinf(r) && !std::isinf(a) && !std::isinf(b)) throw EOverflow("Floating point overflow");
    return r;
}
