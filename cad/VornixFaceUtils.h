#pragma once
// Finding the first body of a part and its top or bottom face.

#include <memory>
#include <vector>

#include "TypeLibs/Vornix_TLB.h"

// Vornix may still be regenerating the model right after an extrusion; the
// body look-ups below wait this long first (through the injectable Sleep).
inline constexpr int kBodyReadDelayMs = 500;

// The part's first body, or nil when it has none.
std::shared_ptr<IVXBody> GetFirstBody(const std::shared_ptr<IVXPartModel>& Part);

// The first face, over the part's bodies in order, whose normal at the
// centre of its parameter range points straight up (Top) or down; nil when
// none does.
std::shared_ptr<IVXFace> FindTopOrBottomFace(const std::shared_ptr<IVXPartModel>& Part, bool Top);

std::shared_ptr<IVXFace> FindPlanarFaceOnBody(const std::shared_ptr<IVXBody>& Body, bool Top);
void GetBodyFaces(const std::shared_ptr<IVXBody>& Body, std::vector<std::shared_ptr<IVXFace>>& Faces);
bool FaceNormalMatches(const std::shared_ptr<IVXSurface>& Surface, bool Up, bool Reversed);
bool NormalIsUp(const std::shared_ptr<IVXVector>& Normal, bool Reversed);
bool NormalIsDown(const std::shared_ptr<IVXVector>& Normal, bool Reversed);
