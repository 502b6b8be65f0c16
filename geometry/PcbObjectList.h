#pragma once

// The outline element and the outline list together.

#include "geometry/BoardOutlineObjectList.h"
#include "geometry/OutlineObject.h"
