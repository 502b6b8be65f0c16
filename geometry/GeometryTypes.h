#pragma once

// Plain value types shared by the outline geometry.

#include <cstdint>

// A colour value of the class library: 00BBGGRR, or a system colour with the
// high byte set.
using TColor = int32_t;
