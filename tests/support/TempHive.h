#pragma once
// TempHive lives with the other service doubles.
#include "tests/support/TestServices.h"
