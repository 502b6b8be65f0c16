/*
 * Builds the transformations that put a part file at a board position and adds the part as a new
 * occurrence under the assembly's root. Every transformation comes from the geometry factory of
 * the session the assembly supports, and without one the builders give nil.
 * BuildPlacementTransforms picks the set by side. AddPartOccurrence adds the occurrence with the
 * translation, then applies the rotation, with the flip before it on the bottom side. Its errors
 * are caught and returned as text instead of being raised.
 */
#include "cad/VornixPlacement.h"

#include "platform/SysUtils.h"

namespace {

// Queries the assembly for its session interface; without a session this gives nil, and so does
// every builder below.
std::shared_ptr<IVXGeometryFactory> FactoryOf(const std::shared_ptr<IVXAssemblyModel>& Assembly) {
    std::shared_ptr<IVXSession> Session = Supports<IVXSession>(Assembly);
    if (!Session) return nullptr;
    return Session->GeometryFactory();
}

} // namespace

std::shared_ptr<IVXTransformation> CreateTranslation(const std::shared_ptr<IVXAssemblyModel>& Assembly,
                                                     double x, double y, double z) {
    std::shared_ptr<IVXGeometryFactory> Factory = FactoryOf(Assembly);
    if (!Factory) return nullptr;
    return Factory->CreateTranslation(x, y, z);
}

std::shared_ptr<IVXTransformation> CreateRotationAboutZ(const std::shared_ptr<IVXAssemblyModel>& Assembly,
                                                        double x, double y, double AngleInDegrees) {
    std::shared_ptr<IVXGeometryFactory> Factory = FactoryOf(Assembly);
    if (!Factory) return nullptr;
    auto Axis = Factory->CreateVector(0, 0, 1);
    auto Point = Factory->CreatePoint(x, y, 0);
    // The factory takes radians, so 90 degrees becomes kPi / 2.
    return Factory->CreateRotation(Axis, Point, AngleInDegrees * kPi / 180.0);
}

std::shared_ptr<IVXTransformation> CreateFlipTransform(const std::shared_ptr<IVXAssemblyModel>& Assembly,
                                                       double y, double z) {
    std::shared_ptr<IVXGeometryFactory> Factory = FactoryOf(Assembly);
    if (!Factory) return nullptr;
    auto Axis = Factory->CreateVector(1, 0, 0);
    auto Point = Factory->CreatePoint(0, y, z);
    // kPi radians is a half turn about a line through the part's own y and z. A part already
    // translated to (x, y, z) keeps that point and is turned upside down in place.
    return Factory->CreateRotation(Axis, Point, kPi);
}

TPlacementTransforms BuildPlacementTransforms(const std::shared_ptr<IVXAssemblyModel>& Assembly, double x,
                                              double y, double Thickness, double Angle, bool Top) {
    TPlacementTransforms Result;
    if (Top) {
        Result.T = CreateTranslation(Assembly, x, y, 0);
        Result.R = CreateRotationAboutZ(Assembly, x, y, Angle);
    } else {
        Result.T = CreateTranslation(Assembly, x, y, -Thickness);
        Result.F = CreateFlipTransform(Assembly, y, -Thickness);
        // On the bottom the turn is 180 - Angle, so Angle 30 turns the part by 150 degrees.
        Result.R = CreateRotationAboutZ(Assembly, x, y, 180.0 - Angle);
    }
    return Result;
}

std::shared_ptr<IVXOccurrence> AddPartOccurrence(const std::shared_ptr<IVXAssemblyModel>& Assembly,
                                                 const std::string& FileName, double x, double y,
                                                 double Thickness, double Angle, bool Top, std::string* Why) {
    if (Why) Why->clear();
    try {
        // When the file is missing, an empty variant is passed as the path in place of the name.
        Variant Path = FileExists(FileName) ? Variant(FileName) : Variant::Empty();
        TPlacementTransforms Transforms = BuildPlacementTransforms(Assembly, x, y, Thickness, Angle, Top);
        std::shared_ptr<IVXOccurrence> Root = Assembly->RootOccurrence();
        std::shared_ptr<IVXOccurrence> Occurrence = Root->Occurrences()->Add(Path, Transforms.T);
        if (Occurrence) {
            if (Top) {
                // On the top side a zero angle skips the rotation. The bottom side always applies
                // both, since its turn is 180 - Angle.
                if (Angle != 0) Occurrence->ApplyTransformation(Transforms.R);
            } else {
                Occurrence->ApplyTransformation(Transforms.F);
                Occurrence->ApplyTransformation(Transforms.R);
            }
        }
        return Occurrence;
    } catch (const std::exception& e) {
        // A part that cannot be placed is reported by the caller, which sees
        // no occurrence and the reason.
        if (Why) *Why = e.what();
        return nullptr;
    } catch (...) {
        if (Why) *Why = "unknown error";
        return nullptr;
    }
}
