/*
 * Finds a part's top or bottom face for the board steps. Both part look-ups first wait
 * kBodyReadDelayMs through Sleep. FindTopOrBottomFace then walks the bodies in order, collects
 * each body's faces and returns the first face whose surface normal, flipped for a reversed face,
 * lies within tolerance of straight up or straight down.
 */
#include "cad/VornixFaceUtils.h"

#include <cmath>

#include "platform/Services.h"

namespace {

// Each normal component may differ from its target by at most this, e.g. (0.00005, 0, 0.99995)
// still counts as straight up.
constexpr double kNormalTolerance = 1e-4;

bool Within(double Value, double Target) {
    return std::fabs(Value - Target) <= kNormalTolerance;
}

// Reversed flips only Z, so a reversed face whose surface normal is (0, 0, -1) counts as up.
bool NormalIs(const std::shared_ptr<IVXVector>& Normal, bool Reversed, double WantedZ) {
    if (!Normal) return false;
    double z = Reversed ? -Normal->Z() : Normal->Z();
    return Within(Normal->X(), 0.0) && Within(Normal->Y(), 0.0) && Within(z, WantedZ);
}

} // namespace

std::shared_ptr<IVXBody> GetFirstBody(const std::shared_ptr<IVXPartModel>& Part) {
    Sleep(kBodyReadDelayMs);
    std::shared_ptr<IVXBodies> Bodies = Part->Bodies();
    // Nil both when the part has no body collection and when it is empty.
    if (Bodies && Bodies->Count() > 0) return Bodies->Item(0);
    return nullptr;
}

std::shared_ptr<IVXFace> FindTopOrBottomFace(const std::shared_ptr<IVXPartModel>& Part, bool Top) {
    Sleep(kBodyReadDelayMs);
    int Count = Part->Bodies()->Count();
    for (int i = 0; i < Count; ++i) {
        std::shared_ptr<IVXFace> Face = FindPlanarFaceOnBody(Part->Bodies()->Item(i), Top);
        if (Face) return Face;
    }
    return nullptr;
}

std::shared_ptr<IVXFace> FindPlanarFaceOnBody(const std::shared_ptr<IVXBody>& Body, bool Top) {
    if (!Body) return nullptr;
    std::vector<std::shared_ptr<IVXFace>> Faces;
    GetBodyFaces(Body, Faces);
    for (const auto& Face : Faces) {
        std::shared_ptr<IVXSurface> Surface = Face->Surface();
        if (!Surface) continue;
        bool Reversed = Face->IsReversed();
        if (FaceNormalMatches(Surface, Top, Reversed)) return Face;
    }
    return nullptr;
}

void GetBodyFaces(const std::shared_ptr<IVXBody>& Body, std::vector<std::shared_ptr<IVXFace>>& Faces) {
    int Count = Body->Faces()->Count();
    for (int i = 0; i < Count; ++i) {
        // Items that are not faces are skipped, so Faces can end up shorter than Count.
        std::shared_ptr<IVXFace> Face = Supports<IVXFace>(Body->Faces()->Item(i));
        if (Face) Faces.push_back(Face);
    }
}

bool FaceNormalMatches(const std::shared_ptr<IVXSurface>& Surface, bool Up, bool Reversed) {
    // The normal is sampled once, at the centre of the surface's parameter range.
    std::shared_ptr<IVXPoint> Point = Surface->PointAt(0.5, 0.5);
    if (!Point) return false;
    std::shared_ptr<IVXVector> Normal = Surface->NormalAt(Point);
    if (!Normal) return false;
    return Up ? NormalIsUp(Normal, Reversed) : NormalIsDown(Normal, Reversed);
}

bool NormalIsUp(const std::shared_ptr<IVXVector>& Normal, bool Reversed) {
    return NormalIs(Normal, Reversed, 1.0);
}

bool NormalIsDown(const std::shared_ptr<IVXVector>& Normal, bool Reversed) {
    return NormalIs(Normal, Reversed, -1.0);
}
