// The loadable STEP translator of the stand-in (see vornix/StepExchange.h):
// OpenCASCADE's STEP reader and writer on a colour and name document.
#include "vornix/StepExchange.h"
#include "vornix/StepModuleBuild.h"
#include "vornix/VornixStep.h"

#include <IFSelect_ReturnStatus.hxx>
#include <Interface_Static.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_Printer.hxx>
#include <Quantity_Color.hxx>
#include <Standard_Version.hxx>
#include <STEPCAFControl_Controller.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <STEPCAFControl_Writer.hxx>
#include <STEPControl_Reader.hxx>
#include <StepData_Protocol.hxx>
#include <StepData_StepModel.hxx>
#include <StepData_StepWriter.hxx>
#include <TColStd_SequenceOfAsciiString.hxx>
#include <TCollection_AsciiString.hxx>
#include <TCollection_ExtendedString.hxx>
#include <TDF_Label.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XSControl_WorkSession.hxx>

#include <algorithm>
#include <cmath>

namespace vornix {

namespace {

// Length unit of every document NewDocument makes; Print also writes with the "CM" unit, so the
// document and the file it gives agree on centimetres.
constexpr double kCentimetreInMetres = 0.01;

// A document of the translator with the label of its top shape; closed when
// the last handle to it goes.
class TXcafDocument : public Standard_Transient {
  public:
    Handle(TDocStd_Document) Doc;
    // The top shape of Doc: the single free shape Read found, the assembly Read built around
    // several free shapes, or the shape ShapeDocument added.
    TDF_Label Label;
    // Closes the document only if it is still open, so an empty or already closed Doc is left
    // alone.
    ~TXcafDocument() override {
        if (!Doc.IsNull() && Doc->IsOpened()) XCAFApp_Application::GetApplication()->Close(Doc);
    }
};

// Null for a null handle or a handle of another type; Print then gives false and Components an
// empty list.
const TXcafDocument* XcafOf(const Handle(Standard_Transient) & doc) {
    return dynamic_cast<const TXcafDocument*>(doc.get());
}

// A TColor keeps red in its low byte, then green, then blue; for example 0x336699 gives r = 0x99 =
// 153, g = 0x66 = 102, b = 0x33 = 51.
Quantity_Color ColourFromTColor(int colour) {
    const int r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF;
    // The bytes are sRGB, as STEP files carry colours.
    return Quantity_Color(r / 255.0, g / 255.0, b / 255.0, Quantity_TOC_sRGB);
}

// Inverse of ColourFromTColor: each channel is clamped to 0..1 and rounded, so 0.5 becomes
// lround(127.5) = 128.
int TColorFromColour(const Quantity_Color& colour) {
    double r, g, b;
    colour.Values(r, g, b, Quantity_TOC_sRGB);
    auto byte = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); };
    return byte(r) | (byte(g) << 8) | (byte(b) << 16);
}

// OpenCASCADE's translators report to standard output; the stand-in stays quiet.
void Quiet() {
    // The lambda runs once per process; it clears every printer of the default messenger, which
    // silences all other OpenCASCADE users in the process as well.
    static const bool done = [] {
        Message::DefaultMessenger()->ChangePrinters().Clear();
        return true;
    }();
    (void)done;
}

// Quiet and the controller's Init run before the document is made so that the XCAF document format
// and the STEP settings are in place.
Handle(TXcafDocument) NewDocument() {
    Quiet();
    STEPCAFControl_Controller::Init();
    Handle(TXcafDocument) doc = new TXcafDocument;
    XCAFApp_Application::GetApplication()->NewDocument("MDTV-XCAF", doc->Doc);
    XCAFDoc_DocumentTool::SetLengthUnit(doc->Doc, kCentimetreInMetres);
    return doc;
}

void SetName(const TDF_Label& label, const std::string& name) {
    // Standard_True makes the text be taken as multi-byte UTF-8 rather than single bytes.
    TDataStd_Name::Set(label, TCollection_ExtendedString(name.c_str(), Standard_True));
}

std::string NameOf(const TDF_Label& label) {
    Handle(TDataStd_Name) name;
    // A label without a name attribute gives an empty string.
    if (!label.FindAttribute(TDataStd_Name::GetID(), name)) return std::string();
    TCollection_AsciiString text(name->Get());
    return text.ToCString();
}

int LabelColour(const Handle(XCAFDoc_ColorTool) & colours, const TDF_Label& label) {
    Quantity_Color c;
    // A surface colour is preferred over a generic one; -1 when the label has neither.
    if (colours->GetColor(label, XCAFDoc_ColorSurf, c) || colours->GetColor(label, XCAFDoc_ColorGen, c))
        return TColorFromColour(c);
    return -1;
}

// Gives an empty string on success, else the reason alone; file.Doc is set before the transfer, so
// a failed transfer still leaves an open, empty document in it.
std::string Read(const std::string& path, TLoadedFile& file) {
    Quiet();
    STEPCAFControl_Controller::Init();
    STEPCAFControl_Reader reader;
    reader.SetColorMode(Standard_True);
    reader.SetNameMode(Standard_True);
    if (reader.ReadFile(path.c_str()) != IFSelect_RetDone) return "not a readable STEP file";
    TColStd_SequenceOfAsciiString lengths, angles, solids;
    STEPControl_Reader& stepReader = reader.ChangeReader();
    // Units are taken from the file as read, before transfer; the sequences are 1-based.
    stepReader.FileUnits(lengths, angles, solids);
    for (int i = 1; i <= lengths.Length(); ++i)
        file.FileUnits.push_back(lengths(i).ToCString());
    Handle(TXcafDocument) doc = NewDocument();
    file.Doc = doc;
    if (!reader.Transfer(doc->Doc)) return "no readable shape";
    Handle(XCAFDoc_ShapeTool) shapes = XCAFDoc_DocumentTool::ShapeTool(doc->Doc->Main());
    Handle(XCAFDoc_ColorTool) colours = XCAFDoc_DocumentTool::ColorTool(doc->Doc->Main());
    TDF_LabelSequence free;
    shapes->GetFreeShapes(free);
    if (free.IsEmpty()) return "no shape";
    // One free shape becomes the top label itself; several, say three, are wrapped as three
    // components at identity placement in a new assembly named after the file.
    if (free.Length() == 1) {
        doc->Label = free(1);
    } else {
        doc->Label = shapes->NewShape();
        for (int i = 1; i <= free.Length(); ++i)
            shapes->AddComponent(doc->Label, free(i), TopLoc_Location());
        // Rebuilds the assembly's compound so that GetShape below returns all the components.
        shapes->UpdateAssemblies();
        SetName(doc->Label, file.Name);
    }
    file.Shape = shapes->GetShape(doc->Label);
    file.Colour = LabelColour(colours, doc->Label);
    return "";
}

Handle(Standard_Transient) ShapeDocument(const TopoDS_Shape& shape, const std::string& name, int colour,
                                         const std::vector<std::pair<TopoDS_Shape, int>>& ownColours) {
    Handle(TXcafDocument) doc = NewDocument();
    const Handle(XCAFDoc_ShapeTool) shapes = XCAFDoc_DocumentTool::ShapeTool(doc->Doc->Main());
    const Handle(XCAFDoc_ColorTool) colours = XCAFDoc_DocumentTool::ColorTool(doc->Doc->Main());
    // Standard_False keeps a compound as one part instead of turning its members into an assembly.
    doc->Label = shapes->AddShape(shape, Standard_False);
    SetName(doc->Label, name);
    if (colour >= 0) colours->SetColor(doc->Label, ColourFromTColor(colour), XCAFDoc_ColorSurf);
    for (const auto& [own, ownColour] : ownColours) {
        // A negative colour is skipped, and so is a shape AddSubShape gives no label for.
        const TDF_Label sub = ownColour >= 0 ? shapes->AddSubShape(doc->Label, own) : TDF_Label();
        if (!sub.IsNull()) colours->SetColor(sub, ColourFromTColor(ownColour), XCAFDoc_ColorSurf);
    }
    return doc;
}

bool Print(const Handle(Standard_Transient) & document, std::ostream& out) {
    const TXcafDocument* doc = XcafOf(document);
    if (!doc) return false;
    STEPCAFControl_Controller::Init();
    // These settings are global to the process, so they are set again on every Print in case
    // anything else changed them.
    Interface_Static::SetCVal("write.step.schema", "AP214IS");
    Interface_Static::SetCVal("write.step.unit", "CM");
    Interface_Static::SetCVal("write.step.product.name", "");
    STEPCAFControl_Writer writer;
    writer.SetColorMode(Standard_True);
    writer.SetNameMode(Standard_True);
    // STEPControl_AsIs writes each shape with its own type, without converting it.
    if (!writer.Transfer(doc->Doc, STEPControl_AsIs)) return false;
    const Handle(XSControl_WorkSession) session = writer.ChangeWriter().WS();
    const Handle(StepData_StepModel) model = Handle(StepData_StepModel)::DownCast(session->Model());
    const Handle(StepData_Protocol) protocol = Handle(StepData_Protocol)::DownCast(session->Protocol());
    if (model.IsNull() || protocol.IsNull()) return false;
    // The model is sent as text into the caller's stream rather than written by the writer to a
    // path.
    StepData_StepWriter text(model);
    text.SendModel(protocol);
    return text.Print(out) == Standard_True;
}

std::vector<TStepComponent> Components(const TLoadedFile& file) {
    std::vector<TStepComponent> out;
    const TXcafDocument* doc = XcafOf(file.Doc);
    if (!doc) return out;
    Handle(XCAFDoc_ShapeTool) shapes = XCAFDoc_DocumentTool::ShapeTool(doc->Doc->Main());
    Handle(XCAFDoc_ColorTool) colours = XCAFDoc_DocumentTool::ColorTool(doc->Doc->Main());
    // Only an assembly top label has components; a plain part gives an empty list.
    if (!shapes->IsAssembly(doc->Label)) return out;
    TDF_LabelSequence components;
    // Standard_False takes the direct components only, not those of nested assemblies.
    shapes->GetComponents(doc->Label, components, Standard_False);
    for (int i = 1; i <= components.Length(); ++i) {
        const TDF_Label component = components(i);
        TDF_Label referred;
        shapes->GetReferredShape(component, referred);
        TStepComponent c;
        c.Name = NameOf(referred);
        c.Placement = shapes->GetLocation(component).Transformation();
        // A colour set on the component itself wins; otherwise the colour of the part it refers to
        // is used.
        c.Colour = LabelColour(colours, component);
        if (c.Colour < 0) c.Colour = LabelColour(colours, referred);
        c.Shape = shapes->GetShape(component);
        out.push_back(std::move(c));
    }
    return out;
}

} // namespace

} // namespace vornix

// Exported C entry point giving a static table of the struct size, the OpenCASCADE version, the
// build id and the four functions; the pointer stays valid for the life of the process.
extern "C" __attribute__((visibility("default"))) const vornix::TStepExchange* VornixStepExchange() {
    static const vornix::TStepExchange exchange{
        sizeof(vornix::TStepExchange), OCC_VERSION_COMPLETE, VORNIX_STEP_MODULE_BUILD_ID, &vornix::Read,
        &vornix::ShapeDocument,        &vornix::Print,       &vornix::Components};
    return &exchange;
}
