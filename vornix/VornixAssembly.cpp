// Assemblies, occurrences, transformations and the geometry factory.
#include "vornix/VornixModel.h"
#include "vornix/VornixStep.h"

#include <gp_Ax1.hxx>

#include <cmath>

namespace vornix {

namespace {

// Locks the weak reference and gives the assembly only while it still exists and is open.
// Occurrence calls go through this, directly or through CheckAlive, so an occurrence that outlives
// its assembly or its closing raises instead of acting on stale state.
std::shared_ptr<TVxAssembly> LiveAssembly(const std::weak_ptr<TVxAssembly>& assembly) {
    auto a = assembly.lock();
    if (!a || a->IsClosed()) Fail("The assembly has been closed");
    return a;
}

// When Unwrap yields this implementation's own transformation, its gp_Trsf is taken as it is. For
// any other implementation, the 3×4 matrix is read back through Value(row, column).
gp_Trsf TrsfOf(const std::shared_ptr<IVXTransformation>& t) {
    if (auto mine = Unwrap<TVxTransformation>(t)) return mine->T;
    // A transformation of another implementation: rebuild it from its matrix.
    gp_Trsf out;
    // SetValues takes the three rows in order, each as three rotation entries followed by the
    // translation. For example, Value(0, 3) lands as the X translation.
    out.SetValues(t->Value(0, 0), t->Value(0, 1), t->Value(0, 2), t->Value(0, 3), t->Value(1, 0),
                  t->Value(1, 1), t->Value(1, 2), t->Value(1, 3), t->Value(2, 0), t->Value(2, 1),
                  t->Value(2, 2), t->Value(2, 3));
    return out;
}

} // namespace

// Rows 0..2 and columns 0..3 map onto gp_Trsf's 1-based indices, with column 3 holding the
// translation. For example, Value(2, 3) is T.Value(3, 4), the Z shift.
double TVxTransformation::Value(int Row, int Column) {
    if (Row < 0 || Row > 2 || Column < 0 || Column > 3) Fail("Transformation index out of range");
    return T.Value(Row + 1, Column + 1);
}

std::shared_ptr<IVXPoint> TVxGeometryFactory::CreatePoint(double X, double Y, double Z) {
    if (!std::isfinite(X) || !std::isfinite(Y) || !std::isfinite(Z))
        Fail("Invalid argument: not a finite point");
    return std::make_shared<TVxPoint>(gp_Pnt(X, Y, Z));
}

std::shared_ptr<IVXVector> TVxGeometryFactory::CreateVector(double X, double Y, double Z) {
    if (!std::isfinite(X) || !std::isfinite(Y) || !std::isfinite(Z))
        Fail("Invalid argument: not a finite vector");
    return std::make_shared<TVxVector>(X, Y, Z);
}

std::shared_ptr<IVXTransformation> TVxGeometryFactory::CreateRotation(const std::shared_ptr<IVXVector>& Axis,
                                                                      const std::shared_ptr<IVXPoint>& Point,
                                                                      double Angle) {
    // The axis need not be a unit vector; gp_Dir normalises it, so (0, 0, 5) becomes (0, 0, 1).
    // The angle goes straight to SetRotation, so it is in radians.
    if (!Axis || !Point) Fail("Invalid argument: a rotation needs an axis and a point");
    const double x = Axis->X(), y = Axis->Y(), z = Axis->Z();
    const double length = std::sqrt(x * x + y * y + z * z);
    // Checked before gp_Dir is built, because gp_Dir raises its own OpenCASCADE exception on a
    // null vector. This way the caller gets Fail's message instead.
    if (!std::isfinite(length) || length < 1e-12)
        Fail("Invalid argument: the rotation axis has no direction");
    if (!std::isfinite(Angle)) Fail("Invalid argument: the rotation angle is not a finite number");
    const gp_Pnt p(Point->X(), Point->Y(), Point->Z());
    gp_Trsf t;
    t.SetRotation(gp_Ax1(p, gp_Dir(x, y, z)), Angle);
    return std::make_shared<TVxTransformation>(t);
}

std::shared_ptr<IVXTransformation> TVxGeometryFactory::CreateTranslation(double DX, double DY, double DZ) {
    if (!std::isfinite(DX) || !std::isfinite(DY) || !std::isfinite(DZ))
        Fail("Invalid argument: not a finite translation");
    gp_Trsf t;
    t.SetTranslation(gp_Vec(DX, DY, DZ));
    return std::make_shared<TVxTransformation>(t);
}

// ---------------------------------------------------------------------------
std::shared_ptr<IVXOccurrence> TVxAssembly::RootOccurrence() {
    CheckOpen();
    // The root is made lazily on first request and then kept. It has the assembly's name and no
    // file; ApplyTransformation and Add use the missing file to tell it from a component.
    if (!FRootOccurrence) {
        FRootOccurrence = std::make_shared<TVxOccurrence>();
        FRootOccurrence->FName = FName;
        FRootOccurrence->FAssembly = weak_from_this();
    }
    return FRootOccurrence;
}

std::vector<std::shared_ptr<TVxOccurrence>> TVxAssembly::Placed() {
    // Before RootOccurrence is first called there are no components. The children are returned as
    // a copy of the root's list.
    if (!FRootOccurrence) return {};
    return FRootOccurrence->FChildren;
}

void TVxAssembly::WriteFile(const std::string& path) {
    // Only the root's direct children are written, one record each, in the order they were added.
    std::vector<TPlacedFile> parts;
    for (const auto& occurrence : Placed())
        parts.push_back(
            TPlacedFile{occurrence->FFile, occurrence->FPlacement, occurrence->FColour, occurrence->FName});
    WriteStepAssembly(path, FName, parts);
}

// ---------------------------------------------------------------------------
void TVxOccurrence::CheckAlive() const {
    LiveAssembly(FAssembly);
}

void TVxOccurrence::Colour(int Value) {
    CheckAlive();
    // Any negative value clears the colour. Otherwise only the low 24 bits are kept, so 0x1FF0000
    // becomes 0xFF0000.
    FColour = Value < 0 ? vxNoColour : (Value & 0xFFFFFF);
}

void TVxOccurrence::Anchored(bool Value) {
    CheckAlive();
    FAnchored = Value;
}

std::shared_ptr<IVXOccurrences> TVxOccurrence::Occurrences() {
    CheckAlive();
    // The occurrence itself serves as the collection of its children.
    return shared_from_this();
}

void TVxOccurrence::ApplyTransformation(const std::shared_ptr<IVXTransformation>& T) {
    CheckAlive();
    if (!T) Fail("Invalid argument: no transformation");
    if (!FFile) Fail("The root occurrence cannot be moved");
    // The new transformation is composed on the left, so it acts after the current placement, in
    // world coordinates. For example, a part translated to (10, 0, 0) and then rotated 90° about Z
    // through the origin ends at (0, 10, 0).
    FPlacement = TrsfOf(T) * FPlacement;
}

std::shared_ptr<IVXTransformation> TVxOccurrence::Transformation() {
    CheckAlive();
    return std::make_shared<TVxTransformation>(FPlacement);
}

std::string TVxOccurrence::FileName() {
    CheckAlive();
    return FFile ? FFile->Path : std::string();
}

std::shared_ptr<IVXOccurrence> TVxOccurrence::Add(const Variant& Path,
                                                  const std::shared_ptr<IVXTransformation>& Placement) {
    auto assembly = LiveAssembly(FAssembly);
    // Only the root, the one occurrence without a file, takes components.
    if (FFile) Fail("Components can only be added to the assembly's root occurrence");
    if (Path.IsEmpty()) Fail("No file given for the component");
    const std::string path = Path.AsString();
    auto root = assembly->Owner();
    if (!root) Fail("Vornix has been shut down");
    auto occurrence = std::make_shared<TVxOccurrence>();
    occurrence->FFile = root->Load(path);
    // Children are named after the loaded file and their position after adding. The third
    // component loaded from a file named "Bolt" is "Bolt:3".
    occurrence->FName = occurrence->FFile->Name + ":" + std::to_string(FChildren.size() + 1);
    occurrence->FAssembly = FAssembly;
    // Without a placement the occurrence keeps the placement it was created with.
    if (Placement) occurrence->FPlacement = TrsfOf(Placement);
    FChildren.push_back(occurrence);
    return occurrence;
}

std::shared_ptr<IVXOccurrence> TVxOccurrence::Item(int Index) {
    CheckAlive();
    return ItemAt(FChildren, Index, "Occurrence");
}

} // namespace vornix
