#pragma once
// Finding the XY design plane of a part.

#include <memory>
#include <vector>

#include "TypeLibs/Vornix_TLB.h"

// Appends every non-nil item of the design's planes to Planes.
void GetDesignPlanes(const std::shared_ptr<IVXPartDesign>& Design, std::vector<IDispatchPtr>& Planes);

// True when the plane's normal is exactly (0, 0, 1).
bool IsXyPlane(const std::shared_ptr<IVXPlane>& Plane);

// The first design plane whose plane is the XY plane, or nil.
std::shared_ptr<IVXDesignPlane> FindXyDesignPlane(const std::shared_ptr<IVXPartDesign>& Design);
