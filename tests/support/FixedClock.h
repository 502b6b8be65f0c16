#pragma once
// FixedClock lives with the other service doubles.
#include "tests/support/TestServices.h"
