#include "vornix/VornixInspect.h"

#include "vornix/VornixModel.h"
#include "vornix/VornixStep.h"

#include <BRepBndLib.hxx>
#include <BRepGProp.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDataStd_Name.hxx>
#include <TopExp_Explorer.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

namespace {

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

double VolumeOf(const TopoDS_Shape& shape) {
    if (shape.IsNull()) return 0;
    GProp_GProps props;
    BRepGProp::VolumeProperties(shape, props);
    return props.Mass();
}

std::string NameOf(const TDF_Label& label) {
    Handle(TDataStd_Name) name;
    if (!label.FindAttribute(TDataStd_Name::GetID(), name)) return std::string();
    TCollection_AsciiString text(name->Get());
    return text.ToCString();
}

int ColourOf(const Handle(XCAFDoc_ColorTool) & colours, const TDF_Label& label) {
    Quantity_Color c;
    if (colours->GetColor(label, XCAFDoc_ColorSurf, c) || colours->GetColor(label, XCAFDoc_ColorGen, c))
        return vornix::TColorFromColour(c);
    return -1;
}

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
    if (occurrence->FFile)
        out.push_back(occurrence->FFile->Shape.Moved(TopLoc_Location(occurrence->FPlacement)));
    for (const auto& child : occurrence->FChildren) {
        auto more = PlacedShapes(child);
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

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
    auto file = vornix::ReadStepFile(FileName);
    TVxStepSummary out;
    out.Volume = VolumeOf(file->Shape);
    out.Box = BoxOf(file->Shape);
    for (TopExp_Explorer e(file->Shape, TopAbs_SOLID); e.More(); e.Next())
        ++out.Solids;
    for (TopExp_Explorer e(file->Shape, TopAbs_FACE); e.More(); e.Next())
        ++out.Faces;
    if (!file->FileUnits.empty()) out.LengthUnit = file->FileUnits.front();
    Handle(XCAFDoc_ShapeTool) shapes = XCAFDoc_DocumentTool::ShapeTool(file->Doc->Main());
    Handle(XCAFDoc_ColorTool) colours = XCAFDoc_DocumentTool::ColorTool(file->Doc->Main());
    if (shapes->IsAssembly(file->Label)) {
        TDF_LabelSequence components;
        shapes->GetComponents(file->Label, components, Standard_False);
        for (int i = 1; i <= components.Length(); ++i) {
            const TDF_Label component = components(i);
            TDF_Label referred;
            shapes->GetReferredShape(component, referred);
            TVxComponent c;
            c.Name = NameOf(referred);
            const gp_Trsf t = shapes->GetLocation(component).Transformation();
            for (int r = 0; r < 3; ++r)
                for (int k = 0; k < 4; ++k)
                    c.Placement[r * 4 + k] = t.Value(r + 1, k + 1);
            c.Colour = ColourOf(colours, component);
            if (c.Colour < 0) c.Colour = ColourOf(colours, referred);
            const TopoDS_Shape placed = shapes->GetShape(component);
            c.Volume = VolumeOf(placed);
            c.Box = BoxOf(placed);
            out.Components.push_back(c);
        }
    }
    return out;
}

double PartVolume(const std::shared_ptr<IVXPartModel>& Part) {
    return VolumeOf(PartOf(Part)->Shape());
}

TVxBox PartBox(const std::shared_ptr<IVXPartModel>& Part) {
    return BoxOf(PartOf(Part)->Shape());
}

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
    for (const TopoDS_Shape& s : PlacedShapes(OccurrenceOf(Occurrence)))
        v += VolumeOf(s);
    return v;
}
