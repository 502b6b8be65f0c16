/*
 * Measures OpenCASCADE shapes for tests: a STEP file read from disk, the combined bodies of a
 * part, or the placed file shapes under an occurrence tree. Each entry point first reaches a
 * shape, through ReadStepFile, TVxPart::Shape or a recursive walk that moves each file's shape by
 * its occurrence's placement. It then uses the same helpers: BoxOf for an optimal bounding box,
 * VolumeOf for volume properties, and explorers to count solids and faces. Interface pointers are
 * unwrapped through decorators, and any pointer that is not a vornix object raises EOleException.
 * For an occurrence, volumes are added and boxes merged over every placed shape.
 */
#include "vornix/VornixInspect.h"

#include "vornix/StepExchange.h"
#include "vornix/VornixModel.h"
#include "vornix/VornixStep.h"

#include <BRepBndLib.hxx>
#include <BRepGProp.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>

namespace {

// A null shape, or one where OpenCASCADE finds no geometry, gets the default void box. The two
// false flags turn off triangulation and shape tolerance, so the box comes from the exact
// geometry.
TVxBox BoxOf(const TopoDS_Shape& shape) {
    TVxBox out;
    if (shape.IsNull()) return out;
    Bnd_Box box;
    BRepBndLib::AddOptimal(shape, box, Standard_False, Standard_False);
    if (box.IsVoid()) return out;
    out.IsVoid = false;
    box.Get(out.XMin, out.YMin, out.ZMin, out.XMax, out.YMax, out.ZMax);
    return out;
}

// The volume is the mass of the volume properties at unit density. A null shape gives 0.
double VolumeOf(const TopoDS_Shape& shape) {
    if (shape.IsNull()) return 0;
    GProp_GProps props;
    BRepGProp::VolumeProperties(shape, props);
    return props.Mass();
}

// Throws rather than returning null, so the public functions below can always dereference the
// result.
std::shared_ptr<vornix::TVxPart> PartOf(const std::shared_ptr<IVXPartModel>& part) {
    auto mine = vornix::Unwrap<vornix::TVxPart>(part);
    if (!mine) throw EOleException("Not a part of the stand-in");
    return mine;
}

std::shared_ptr<vornix::TVxOccurrence> OccurrenceOf(const std::shared_ptr<IVXOccurrence>& occurrence) {
    auto mine = vornix::Unwrap<vornix::TVxOccurrence>(occurrence);
    if (!mine) throw EOleException("Not an occurrence of the stand-in");
    return mine;
}

// The placed shapes under an occurrence (itself when it shows a file).
std::vector<TopoDS_Shape> PlacedShapes(const std::shared_ptr<vornix::TVxOccurrence>& occurrence) {
    std::vector<TopoDS_Shape> out;
    // The root occurrence has no file, so only its descendants contribute. Each file shape is
    // moved by its own occurrence's FPlacement only; the parent's placement is not composed into a
    // child's.
    if (occurrence->FFile)
        out.push_back(occurrence->FFile->Shape.Moved(TopLoc_Location(occurrence->FPlacement)));
    for (const auto& child : occurrence->FChildren) {
        auto more = PlacedShapes(child);
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

// A void box acts as the identity, so folding from a default TVxBox gives the union of the
// non-void boxes. The result is void only when every box is void or there are none.
TVxBox Merge(TVxBox a, const TVxBox& b) {
    if (b.IsVoid) return a;
    if (a.IsVoid) return b;
    a.XMin = std::min(a.XMin, b.XMin);
    a.YMin = std::min(a.YMin, b.YMin);
    a.ZMin = std::min(a.ZMin, b.ZMin);
    a.XMax = std::max(a.XMax, b.XMax);
    a.YMax = std::max(a.YMax, b.YMax);
    a.ZMax = std::max(a.ZMax, b.ZMax);
    return a;
}

} // namespace

TVxStepSummary ReadStepSummary(const std::string& FileName) {
    // Any failure to read the file propagates to the caller unchanged.
    auto file = vornix::ReadStepFile(FileName);
    TVxStepSummary out;
    out.Volume = VolumeOf(file->Shape);
    out.Box = BoxOf(file->Shape);
    // TopExp_Explorer does not remove duplicates, so a solid or face reached through several
    // references is counted once per path.
    for (TopExp_Explorer e(file->Shape, TopAbs_SOLID); e.More(); e.Next())
        ++out.Solids;
    for (TopExp_Explorer e(file->Shape, TopAbs_FACE); e.More(); e.Next())
        ++out.Faces;
    // Only the first declared unit is reported. An empty unit list leaves LengthUnit empty.
    if (!file->FileUnits.empty()) out.LengthUnit = file->FileUnits.front();
    for (const vornix::TStepComponent& component : vornix::StepExchange().Components(*file)) {
        TVxComponent c;
        c.Name = component.Name;
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 4; ++k)
                c.Placement[r * 4 + k] = component.Placement.Value(r + 1, k + 1);
        c.Colour = component.Colour;
        // Volume and box are measured on component.Shape exactly as StepExchange returns it.
        c.Volume = VolumeOf(component.Shape);
        c.Box = BoxOf(component.Shape);
        out.Components.push_back(c);
    }
    return out;
}

double PartVolume(const std::shared_ptr<IVXPartModel>& Part) {
    // A part with no bodies gives a null shape and so volume 0. Several bodies are measured
    // together as one compound.
    return VolumeOf(PartOf(Part)->Shape());
}

TVxBox PartBox(const std::shared_ptr<IVXPartModel>& Part) {
    return BoxOf(PartOf(Part)->Shape());
}

// Counts faces across every body of the part.
int PartFaceCount(const std::shared_ptr<IVXPartModel>& Part) {
    int n = 0;
    const TopoDS_Shape shape = PartOf(Part)->Shape();
    if (shape.IsNull()) return 0;
    for (TopExp_Explorer e(shape, TopAbs_FACE); e.More(); e.Next())
        ++n;
    return n;
}

TVxBox OccurrenceBox(const std::shared_ptr<IVXOccurrence>& Occurrence) {
    TVxBox out;
    for (const TopoDS_Shape& s : PlacedShapes(OccurrenceOf(Occurrence)))
        out = Merge(out, BoxOf(s));
    return out;
}

double OccurrenceVolume(const std::shared_ptr<IVXOccurrence>& Occurrence) {
    double v = 0;
    // Volumes are added, not united, so occurrences that overlap one another count their shared
    // space more than once.
    for (const TopoDS_Shape& s : PlacedShapes(OccurrenceOf(Occurrence)))
        v += VolumeOf(s);
    return v;
}
