#pragma once
// Helpers of the placement tests.
#include <memory>
#include <string>

#include "CommonObjects/IdfPartPlacement.h"

// A placement at the origin, not rotated, appended to the list.
inline TIdfPartPlacementObject& AddPlacement(TIdfPartPlacementObjectList& list, const std::string& des,
                                             const std::string& package = "PKG", bool top = true) {
    auto p = std::make_shared<TIdfPartPlacementObject>(des, package, "", 0, 0, 0, top);
    list.Add(p);
    return *p;
}
