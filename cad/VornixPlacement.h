#pragma once
// Placing a part file in an assembly as an occurrence: the translation to
// its position, the turn about the vertical through it and, for the bottom
// side, the flip about the X-parallel line at the board's bottom face.

#include <memory>
#include <string>

#include "TypeLibs/Vornix_TLB.h"

inline constexpr double kPi = 3.141592653589793;

// Each asks the assembly for its session and geometry factory anew; nil
// without them.
std::shared_ptr<IVXTransformation> CreateTranslation(const std::shared_ptr<IVXAssemblyModel>& Assembly,
                                                     double x, double y, double z);
// Turn by AngleInDegrees about the vertical through (x, y, 0).
std::shared_ptr<IVXTransformation> CreateRotationAboutZ(const std::shared_ptr<IVXAssemblyModel>& Assembly,
                                                        double x, double y, double AngleInDegrees);
// Half turn about the X-parallel line through (0, y, z).
std::shared_ptr<IVXTransformation> CreateFlipTransform(const std::shared_ptr<IVXAssemblyModel>& Assembly,
                                                       double y, double z);

struct TPlacementTransforms {
    std::shared_ptr<IVXTransformation> T; // translation
    std::shared_ptr<IVXTransformation> R; // rotation about the vertical
    std::shared_ptr<IVXTransformation> F; // flip (bottom side only)
};

// Top: T to (x, y, 0), R by Angle about the vertical through (x, y).
// Bottom: T to (x, y, -Thickness), F about the X-parallel line through
// (0, y, -Thickness), R by 180 - Angle about the vertical through (x, y).
TPlacementTransforms BuildPlacementTransforms(const std::shared_ptr<IVXAssemblyModel>& Assembly, double x,
                                              double y, double Thickness, double Angle, bool Top);

// Adds FileName to the assembly's root occurrence, placed by the transforms
// above (top: T, then R when Angle is not 0; bottom: T, then F, then R).
// Any failure gives nil, with its reason in *Why when given.
std::shared_ptr<IVXOccurrence> AddPartOccurrence(const std::shared_ptr<IVXAssemblyModel>& Assembly,
                                                 const std::string& FileName, double x, double y,
                                                 double Thickness, double Angle, bool Top,
                                                 std::string* Why = nullptr);
