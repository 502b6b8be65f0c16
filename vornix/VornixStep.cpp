#include "vornix/VornixStep.h"

#include "TypeLibs/OleExceptions.h"
#include "vornix/FileReplace.h"

#include <IFSelect_ReturnStatus.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_Printer.hxx>
#include <Interface_Static.hxx>
#include <STEPCAFControl_Controller.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <STEPCAFControl_Writer.hxx>
#include <STEPControl_Reader.hxx>
#include <StepData_Protocol.hxx>
#include <StepData_StepModel.hxx>
#include <StepData_StepWriter.hxx>
#include <XSControl_WorkSession.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_SequenceOfAsciiString.hxx>
#include <TCollection_ExtendedString.hxx>
#include <TDF_LabelDataMap.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDataStd_Name.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>
#include <BRep_Builder.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_Editor.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFDoc_VisMaterial.hxx>

#include <algorithm>
#include <cmath>
#include <map>

namespace vornix {

namespace {

constexpr double kCentimetreInMetres = 0.01;

// OpenCASCADE's translators report to standard output; the stand-in stays quiet.
void Quiet() {
    static const bool done = [] {
        Message::DefaultMessenger()->ChangePrinters().Clear();
        return true;
    }();
    (void)done;
}

Handle(TDocStd_Document) NewDocument() {
    Quiet();
    STEPCAFControl_Controller::Init();
    Handle(TDocStd_Document) doc;
    XCAFApp_Application::GetApplication()->NewDocument("MDTV-XCAF", doc);
    XCAFDoc_DocumentTool::SetLengthUnit(doc, kCentimetreInMetres);
    return doc;
}

void CloseDocument(Handle(TDocStd_Document) & doc) {
    if (doc.IsNull()) return;
    if (doc->IsOpened()) XCAFApp_Application::GetApplication()->Close(doc);
    doc.Nullify();
}

void SetName(const TDF_Label& label, const std::string& name) {
    TDataStd_Name::Set(label, TCollection_ExtendedString(name.c_str(), Standard_True));
}

void WriteDocument(const Handle(TDocStd_Document) & doc, const std::string& path) {
    STEPCAFControl_Controller::Init();
    Interface_Static::SetCVal("write.step.schema", "AP214IS");
    Interface_Static::SetCVal("write.step.unit", "CM");
    Interface_Static::SetCVal("write.step.product.name", "");
    STEPCAFControl_Writer writer;
    writer.SetColorMode(Standard_True);
    writer.SetNameMode(Standard_True);
    if (!writer.Transfer(doc, STEPControl_AsIs))
        throw EOleException("Cannot translate the model to STEP: " + path);
    // The translated model goes into a stream of our own, so the path is
    // used byte for byte and every failure carries the system's reason.
    const Handle(XSControl_WorkSession) session = writer.ChangeWriter().WS();
    const Handle(StepData_StepModel) model = Handle(StepData_StepModel)::DownCast(session->Model());
    const Handle(StepData_Protocol) protocol = Handle(StepData_Protocol)::DownCast(session->Protocol());
    if (model.IsNull() || protocol.IsNull())
        throw EOleException("Cannot translate the model to STEP: " + path);
    ReplaceFile(path, [&](std::ostream& out) {
        StepData_StepWriter text(model);
        text.SendModel(protocol);
        return text.Print(out) == Standard_True;
    });
}

// The same sub-shapes under a top shape of its own.
TopoDS_Shape SeparateCopy(const TopoDS_Shape& shape) {
    TopoDS_Shape copy = shape.EmptyCopied();
    BRep_Builder builder;
    for (TopoDS_Iterator it(shape, Standard_False, Standard_False); it.More(); it.Next())
        builder.Add(copy, it.Value());
    return copy;
}

int LabelColour(const Handle(XCAFDoc_ColorTool) & colours, const TDF_Label& label) {
    Quantity_Color c;
    if (colours->GetColor(label, XCAFDoc_ColorSurf, c) || colours->GetColor(label, XCAFDoc_ColorGen, c))
        return TColorFromColour(c);
    return -1;
}

} // namespace

Quantity_Color ColourFromTColor(int colour) {
    const int r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF;
    // The bytes are sRGB, as STEP files carry colours.
    return Quantity_Color(r / 255.0, g / 255.0, b / 255.0, Quantity_TOC_sRGB);
}

int TColorFromColour(const Quantity_Color& colour) {
    double r, g, b;
    colour.Values(r, g, b, Quantity_TOC_sRGB);
    auto byte = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); };
    return byte(r) | (byte(g) << 8) | (byte(b) << 16);
}

TLoadedFile::~TLoadedFile() {
    CloseDocument(Doc);
}

std::shared_ptr<TLoadedFile> ReadStepFile(const std::string& path) {
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec))
        throw EOleException("The file " + path + " does not exist");
    auto file = std::make_shared<TLoadedFile>();
    file->Path = path;
    file->Name = std::filesystem::path(path).stem().string();
    file->Time = std::filesystem::last_write_time(path, ec);
    file->Size = std::filesystem::file_size(path, ec);
    try {
        Quiet();
        STEPCAFControl_Controller::Init();
        STEPCAFControl_Reader reader;
        reader.SetColorMode(Standard_True);
        reader.SetNameMode(Standard_True);
        if (reader.ReadFile(path.c_str()) != IFSelect_RetDone)
            throw EOleException("The file " + path + " is not a readable STEP file");
        TColStd_SequenceOfAsciiString lengths, angles, solids;
        STEPControl_Reader& stepReader = reader.ChangeReader();
        stepReader.FileUnits(lengths, angles, solids);
        for (int i = 1; i <= lengths.Length(); ++i)
            file->FileUnits.push_back(lengths(i).ToCString());
        file->Doc = NewDocument();
        if (!reader.Transfer(file->Doc)) throw EOleException("The file " + path + " holds no readable shape");
        Handle(XCAFDoc_ShapeTool) shapes = XCAFDoc_DocumentTool::ShapeTool(file->Doc->Main());
        Handle(XCAFDoc_ColorTool) colours = XCAFDoc_DocumentTool::ColorTool(file->Doc->Main());
        TDF_LabelSequence free;
        shapes->GetFreeShapes(free);
        if (free.IsEmpty()) throw EOleException("The file " + path + " holds no shape");
        if (free.Length() == 1) {
            file->Label = free(1);
        } else {
            file->Label = shapes->NewShape();
            for (int i = 1; i <= free.Length(); ++i)
                shapes->AddComponent(file->Label, free(i), TopLoc_Location());
            shapes->UpdateAssemblies();
            SetName(file->Label, file->Name);
        }
        file->Shape = shapes->GetShape(file->Label);
        file->Colour = LabelColour(colours, file->Label);
    } catch (const Standard_Failure& e) {
        throw EOleException("The file " + path + " cannot be read: " + e.GetMessageString());
    }
    return file;
}

std::shared_ptr<TLoadedFile> WriteStepPart(const std::string& path, const std::string& name,
                                           const TopoDS_Shape& shape, int colour) {
    auto file = std::make_shared<TLoadedFile>();
    file->Doc = NewDocument();
    try {
        Handle(XCAFDoc_ShapeTool) shapes = XCAFDoc_DocumentTool::ShapeTool(file->Doc->Main());
        TopoDS_Shape toWrite = shape;
        if (toWrite.IsNull()) {
            TopoDS_Compound empty;
            BRep_Builder().MakeCompound(empty);
            toWrite = empty;
        }
        file->Label = shapes->AddShape(toWrite, Standard_False);
        SetName(file->Label, name);
        if (colour >= 0)
            XCAFDoc_DocumentTool::ColorTool(file->Doc->Main())
                ->SetColor(file->Label, ColourFromTColor(colour), XCAFDoc_ColorSurf);
        WriteDocument(file->Doc, path);
    } catch (const Standard_Failure& e) {
        throw EOleException("Cannot save " + path + ": " + e.GetMessageString());
    }
    // What was written, as a later read of the file would give it.
    std::error_code ec;
    file->Path = path;
    file->Name = std::filesystem::path(path).stem().string();
    file->Shape =
        shape.IsNull() ? XCAFDoc_DocumentTool::ShapeTool(file->Doc->Main())->GetShape(file->Label) : shape;
    file->Colour = colour;
    file->Time = std::filesystem::last_write_time(path, ec);
    file->Size = std::filesystem::file_size(path, ec);
    file->FileUnits = {"CENTIMETRE"};
    return file;
}

void WriteStepAssembly(const std::string& path, const std::string& name,
                       const std::vector<TPlacedFile>& parts) {
    Handle(TDocStd_Document) doc = NewDocument();
    try {
        Handle(XCAFDoc_ShapeTool) shapes = XCAFDoc_DocumentTool::ShapeTool(doc->Main());
        Handle(XCAFDoc_ColorTool) colours = XCAFDoc_DocumentTool::ColorTool(doc->Main());
        const TDF_Label assembly = shapes->NewShape();
        SetName(assembly, name);
        // One copy of each file per colour it is shown in.
        std::map<std::pair<const TLoadedFile*, int>, TDF_Label> copies;
        NCollection_DataMap<Handle(XCAFDoc_VisMaterial), Handle(XCAFDoc_VisMaterial)> materials;
        for (const TPlacedFile& placed : parts) {
            const auto key = std::make_pair(placed.File.get(), placed.Colour);
            auto it = copies.find(key);
            if (it == copies.end()) {
                Handle(XCAFDoc_ShapeTool) source = XCAFDoc_DocumentTool::ShapeTool(placed.File->Doc->Main());
                const bool shown = std::any_of(copies.begin(), copies.end(), [&](const auto& c) {
                    return c.first.first == placed.File.get();
                });
                TDF_Label copy;
                if (shown && source->IsSimpleShape(placed.File->Label)) {
                    // A writer makes one product of one shape: a further
                    // colour of a simple part needs a shape of its own.
                    copy = shapes->AddShape(SeparateCopy(placed.File->Shape), Standard_False, Standard_False);
                    if (placed.File->Colour >= 0)
                        colours->SetColor(copy, ColourFromTColor(placed.File->Colour), XCAFDoc_ColorSurf);
                } else {
                    TDF_LabelDataMap map;
                    copy = XCAFDoc_Editor::CloneShapeLabel(placed.File->Label, source, shapes, map);
                    for (TDF_LabelDataMap::Iterator m(map); m.More(); m.Next())
                        XCAFDoc_Editor::CloneMetaData(m.Key(), m.Value(), &materials);
                }
                SetName(copy, placed.File->Name);
                if (placed.Colour >= 0)
                    colours->SetColor(copy, ColourFromTColor(placed.Colour), XCAFDoc_ColorSurf);
                it = copies.emplace(key, copy).first;
            }
            const TDF_Label component =
                shapes->AddComponent(assembly, it->second, TopLoc_Location(placed.Placement));
            if (!placed.Name.empty()) SetName(component, placed.Name);
        }
        shapes->UpdateAssemblies();
        WriteDocument(doc, path);
    } catch (const Standard_Failure& e) {
        CloseDocument(doc);
        throw EOleException("Cannot save " + path + ": " + e.GetMessageString());
    } catch (...) {
        CloseDocument(doc);
        throw;
    }
    CloseDocument(doc);
}

} // namespace vornix
