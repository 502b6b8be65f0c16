/*
 * Finds the first design plane of a part whose normal is exactly (0, 0, 1). The design's planes
 * are walked by index from 0 up to the count, which is read once at the start.
 */
#include "cad/VornixPlaneUtils.h"

void GetDesignPlanes(const std::shared_ptr<IVXPartDesign>& Design, std::vector<IDispatchPtr>& Planes) {
    int Count = Design->DesignPlanes()->Count();
    for (int i = 0; i < Count; ++i) {
        // The collection is fetched again for every item, as Vornix hands out
        // a fresh collection object each time.
        IDispatchPtr Item = Design->DesignPlanes()->Item(Variant(i));
        if (Item) Planes.push_back(Item);
    }
}

bool IsXyPlane(const std::shared_ptr<IVXPlane>& Plane) {
    if (!Plane) return false;
    std::shared_ptr<IVXVector> Normal = Plane->Normal();
    // The comparison is exact: a normal of (0, 0, -1), or one that is off by rounding, does not
    // count as XY.
    return Normal && Normal->X() == 0.0 && Normal->Y() == 0.0 && Normal->Z() == 1.0;
}

std::shared_ptr<IVXDesignPlane> FindXyDesignPlane(const std::shared_ptr<IVXPartDesign>& Design) {
    if (!Design) return nullptr;
    std::vector<IDispatchPtr> Planes;
    GetDesignPlanes(Design, Planes);
    for (const IDispatchPtr& Item : Planes) {
        // Items that are not design planes are skipped.
        std::shared_ptr<IVXDesignPlane> DesignPlane = Supports<IVXDesignPlane>(Item);
        if (!DesignPlane) continue;
        std::shared_ptr<IVXPlane> Plane = DesignPlane->Plane();
        if (Plane && IsXyPlane(Plane)) return DesignPlane;
    }
    return nullptr;
}
