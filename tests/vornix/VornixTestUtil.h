// Shared helpers of the stand-in's tests: a fresh root, the long extrusion
// calls, the face look-up the building code does.
#pragma once

#include "TypeLibs/Vornix_TLB.h"
#include "vornix/VornixConnection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <locale>
#include <regex>
#include <sstream>
#include <string>

#include "tests/support/TempDir.h"

namespace vxtest {

inline std::shared_ptr<IVXRoot> NewRoot() {
    auto hook = CreateVornixStandIn();
    return Supports<IVXRoot>(hook->Root());
}

inline std::shared_ptr<IVXDesignPlane> XyPlane(const std::shared_ptr<IVXPartModel>& part) {
    auto planes = Supports<IVXPartDesign>(part)->DesignPlanes();
    return Supports<IVXDesignPlane>(planes->Item(Variant(0)));
}

inline std::shared_ptr<IVXFeature> Boss(const std::shared_ptr<IVXPartModel>& part,
                                        const std::shared_ptr<IVXSketch>& sketch, double depth, bool reverse,
                                        const std::string& name = "Boss") {
    return part->Features()->AddBoss(sketch, Variant(depth), vxExtentToDepth, 0LL, 0LL, 0.0, 0, 0LL, 0LL,
                                     reverse, Variant(0), false, name, 0LL, 0LL);
}

// A 2 x 1 x 0.5 block standing on the XY plane at the origin.
inline std::shared_ptr<IVXPartModel> MakeBlock(const std::shared_ptr<IVXRoot>& root,
                                               const std::string& name) {
    auto part = root->NewPart(name, 0);
    auto sketch = part->Sketches()->Add(0, XyPlane(part), name);
    sketch->Figures()->AddRectangle(0, 0, 2, 1);
    EXPECT_FALSE(Boss(part, sketch, 0.5, false)->Failed());
    return part;
}

inline std::shared_ptr<IVXFeature> CutThroughAll(const std::shared_ptr<IVXPartModel>& part,
                                                 const std::shared_ptr<IVXSketch>& sketch,
                                                 const std::string& name = "Cut") {
    return part->Features()->AddCut(sketch, Variant(1), vxExtentThroughAll, 0LL, 0LL, 0.0, 0, 0LL, 0LL, true,
                                    Variant(0), false, name, 0LL, 0LL);
}

// The first face of any body whose normal at its parametric centre is
// exactly up (top) or down, corrected for the face's orientation.
struct FoundFace {
    std::shared_ptr<IVXFace> Face;
    double Z = 0;
};

inline FoundFace FindTopOrBottomFace(const std::shared_ptr<IVXPartModel>& part, bool top) {
    auto bodies = part->Bodies();
    for (int b = 0; b < bodies->Count(); ++b) {
        auto faces = bodies->Item(b)->Faces();
        for (int f = 0; f < faces->Count(); ++f) {
            auto face = Supports<IVXFace>(faces->Item(f));
            if (!face) continue;
            auto surface = face->Surface();
            if (!surface) continue;
            const bool reversed = face->IsReversed();
            auto point = surface->PointAt(0.5, 0.5);
            if (!point) continue;
            auto normal = surface->NormalAt(point);
            if (!normal) continue;
            const double z = reversed ? -normal->Z() : normal->Z();
            if (std::fabs(normal->X()) <= 1e-4 && std::fabs(normal->Y()) <= 1e-4 &&
                std::fabs(z - (top ? 1.0 : -1.0)) <= 1e-4)
                return FoundFace{face, point->Z()};
        }
    }
    return FoundFace{};
}

// The text of a part file the stand-in wrote, its own frame (the axis
// placement its representation starts with) moved to (x, y, z) centimetres
// and turned a quarter about z: the part, read on its own, stands moved so.
inline std::string WithQuarterTurnedFrame(std::string text, double x, double y, double z) {
    std::smatch m;
    if (!std::regex_search(text, m, std::regex("ADVANCED_BREP_SHAPE_REPRESENTATION\\('',\\(#(\\d+),")))
        return text;
    const std::string axis = m[1].str();
    int last = 0;
    const std::regex number("#(\\d+) = ");
    for (std::sregex_iterator it(text.begin(), text.end(), number), end; it != end; ++it)
        last = std::max(last, std::stoi((*it)[1].str()));
    const std::string p = std::to_string(last + 1), zAxis = std::to_string(last + 2),
                      xAxis = std::to_string(last + 3);
    std::ostringstream point;
    point.imbue(std::locale::classic());
    point << std::showpoint << x << "," << y << "," << z;
    return std::regex_replace(text, std::regex("#" + axis + " = AXIS2_PLACEMENT_3D\\([^;]*;"),
                              "#" + axis + " = AXIS2_PLACEMENT_3D('',#" + p + ",#" + zAxis + ",#" + xAxis +
                                  ");\n#" + p + " = CARTESIAN_POINT('',(" + point.str() + "));\n#" + zAxis +
                                  " = DIRECTION('',(0.,0.,1.));\n#" + xAxis +
                                  " = DIRECTION('',(0.,1.,0.));");
}

} // namespace vxtest
