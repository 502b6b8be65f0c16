#include "vornix/VornixStep.h"

#include "TypeLibs/OleExceptions.h"
#include "vornix/FileReplace.h"
#include "vornix/StepAssembly.h"
#include "vornix/StepBrep.h"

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
#include <TDF_LabelSequence.hxx>
#include <TDataStd_Name.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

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

// The document translated into STEP, printed into out.
bool PrintDocument(const Handle(TDocStd_Document) & doc, std::ostream& out) {
    STEPCAFControl_Controller::Init();
    Interface_Static::SetCVal("write.step.schema", "AP214IS");
    Interface_Static::SetCVal("write.step.unit", "CM");
    Interface_Static::SetCVal("write.step.product.name", "");
    STEPCAFControl_Writer writer;
    writer.SetColorMode(Standard_True);
    writer.SetNameMode(Standard_True);
    if (!writer.Transfer(doc, STEPControl_AsIs)) return false;
    const Handle(XSControl_WorkSession) session = writer.ChangeWriter().WS();
    const Handle(StepData_StepModel) model = Handle(StepData_StepModel)::DownCast(session->Model());
    const Handle(StepData_Protocol) protocol = Handle(StepData_Protocol)::DownCast(session->Protocol());
    if (model.IsNull() || protocol.IsNull()) return false;
    StepData_StepWriter text(model);
    text.SendModel(protocol);
    return text.Print(out) == Standard_True;
}

// The translated model goes into a stream of our own, so the path is used
// byte for byte and every failure carries the system's reason.
void WriteDocument(const Handle(TDocStd_Document) & doc, const std::string& path) {
    ReplaceFile(path, [&](std::ostream& out) { return PrintDocument(doc, out); });
}

// A document holding one shape under its name, in its colour.
Handle(TDocStd_Document)
    ShapeDocument(const TopoDS_Shape& shape, const std::string& name, int colour, TDF_Label& label) {
    Handle(TDocStd_Document) doc = NewDocument();
    label = XCAFDoc_DocumentTool::ShapeTool(doc->Main())->AddShape(shape, Standard_False);
    SetName(label, name);
    if (colour >= 0)
        XCAFDoc_DocumentTool::ColorTool(doc->Main())
            ->SetColor(label, ColourFromTColor(colour), XCAFDoc_ColorSurf);
    return doc;
}

bool Unchanged(const TLoadedFile& file) {
    std::error_code ec;
    const auto time = std::filesystem::last_write_time(file.Path, ec);
    if (ec || time != file.Time) return false;
    const auto size = std::filesystem::file_size(file.Path, ec);
    return !ec && size == file.Size;
}

// The STEP text of a placed file: the file itself where the stand-in wrote
// it and it is unchanged, else its shape translated anew.
std::shared_ptr<const std::string> PartText(const TLoadedFile& file) {
    if (file.OwnText && Unchanged(file)) {
        std::ifstream in(file.Path, std::ios::binary);
        std::string text(file.Size, '\0');
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        if (in && static_cast<std::uintmax_t>(in.gcount()) == file.Size)
            return std::make_shared<const std::string>(std::move(text));
    }
    Handle(TDocStd_Document) doc = file.Doc;
    if (doc.IsNull()) {
        TDF_Label label;
        doc = ShapeDocument(file.Shape, file.Name, file.Colour, label);
    }
    std::ostringstream text;
    const bool printed = PrintDocument(doc, text);
    if (doc != file.Doc) CloseDocument(doc);
    if (!printed) throw EOleException("Cannot translate " + file.Path + " to STEP");
    return std::make_shared<const std::string>(std::move(text).str());
}

// Whether a STEP file's header names the stand-in's own writer.
bool WrittenByUs(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string head(2048, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(in.gcount()));
    const size_t end = head.find("ENDSEC;");
    return end != std::string::npos && head.substr(0, end).find("'Vornix STEP writer'") != std::string::npos;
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
        file->OwnText = WrittenByUs(path);
    } catch (const Standard_Failure& e) {
        throw EOleException("The file " + path + " cannot be read: " + e.GetMessageString());
    }
    return file;
}

std::shared_ptr<TLoadedFile> WriteStepPart(const std::string& path, const std::string& name,
                                           const TopoDS_Shape& shape, int colour) {
    auto file = std::make_shared<TLoadedFile>();
    try {
        if (CanWriteBrep(shape)) {
            try {
                ReplaceFile(path, [&](std::ostream& out) {
                    WritePartText(out, name, shape, colour);
                    return true;
                });
                file->OwnText = true;
            } catch (const TCannotWriteBrep&) {
            }
        }
        if (!file->OwnText) {
            // Shapes beyond planes and cylinders go through OpenCASCADE's translator.
            file->Doc = ShapeDocument(shape, name, colour, file->Label);
            WriteDocument(file->Doc, path);
        }
    } catch (const Standard_Failure& e) {
        throw EOleException("Cannot save " + path + ": " + e.GetMessageString());
    }
    // What was written, as a later read of the file would give it.
    std::error_code ec;
    file->Path = path;
    file->Name = std::filesystem::path(path).stem().string();
    file->Shape = shape;
    file->Colour = colour;
    file->Time = std::filesystem::last_write_time(path, ec);
    file->Size = std::filesystem::file_size(path, ec);
    file->FileUnits = {"CENTIMETRE"};
    return file;
}

void WriteStepAssembly(const std::string& path, const std::string& name,
                       const std::vector<TPlacedFile>& parts) {
    try {
        // One product of each file per colour it is shown in.
        std::vector<TAssemblyPart> products;
        std::vector<TAssemblyUse> uses;
        std::map<std::pair<const TLoadedFile*, int>, size_t> index;
        std::map<const TLoadedFile*, std::shared_ptr<const std::string>> texts;
        for (const TPlacedFile& placed : parts) {
            const auto key = std::make_pair(placed.File.get(), placed.Colour);
            auto it = index.find(key);
            if (it == index.end()) {
                auto& text = texts[placed.File.get()];
                if (!text) text = PartText(*placed.File);
                products.push_back(TAssemblyPart{text, placed.Colour, placed.File->Name});
                it = index.emplace(key, products.size() - 1).first;
            }
            uses.push_back(TAssemblyUse{it->second, placed.Placement, placed.Name});
        }
        ReplaceFile(path, [&](std::ostream& out) {
            WriteAssemblyText(out, name, products, uses);
            return true;
        });
    } catch (const Standard_Failure& e) {
        throw EOleException("Cannot save " + path + ": " + e.GetMessageString());
    }
}

} // namespace vornix
