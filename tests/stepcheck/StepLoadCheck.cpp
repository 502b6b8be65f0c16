/*
 * Loads a STEP file with OpenCASCADE and reports what its readers themselves find.
 * LoadCheckFailures collects the fails of the model check, then transfers the roots and adds
 * transfer fails and warnings, each tagged with its entity number. FaceColoursRead reads the file
 * again through the XCAF reader with colours and names on, and counts per named non-assembly shape
 * how many faces show each colour. A face without its own colour takes its solid's colour, then
 * the shape label's. The two functions read the file separately and share no state.
 */
#include "tests/stepcheck/StepTextCheck.h"

#include <IFSelect_ReturnStatus.hxx>
#include <Quantity_Color.hxx>
#include <STEPCAFControl_Controller.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp_Explorer.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <algorithm>
#include <cmath>
#include <Interface_Check.hxx>
#include <Interface_CheckIterator.hxx>
#include <STEPControl_Reader.hxx>
#include <Standard_Failure.hxx>
#include <TCollection_HAsciiString.hxx>
#include <Transfer_TransientProcess.hxx>
#include <XSControl_TransferReader.hxx>
#include <XSControl_WorkSession.hxx>

namespace stepcheck {

// An empty result means no reader complaint. A file that cannot be read gives a single entry. A
// reader exception adds one entry after whatever was collected before it.
std::vector<std::string> LoadCheckFailures(const std::string& path) {
    std::vector<std::string> failures;
    try {
        STEPControl_Reader reader;
        if (reader.ReadFile(path.c_str()) != IFSelect_RetDone) return {"the file cannot be read"};
        Interface_CheckIterator checks = reader.WS()->ModelCheckList();
        for (checks.Start(); checks.More(); checks.Next()) {
            const Handle(Interface_Check)& check = checks.Value();
            // Interface_Check numbers its messages from 1, so the loop runs from 1 to NbFails
            // inclusive.
            for (Standard_Integer k = 1; k <= check->NbFails(); ++k)
                failures.push_back(check->Fail(k)->ToCString());
        }
        // The shapes as a reader builds them: a curve that runs against its
        // edge, a loop that does not close and the like pass the model check
        // and show only here, as warnings.
        // (A part without a solid transfers nothing, and rightly.)
        reader.TransferRoots();
        const Handle(Transfer_TransientProcess) process = reader.WS()->TransferReader()->TransientProcess();
        // Without a transient process there are no transfer checks, so only the model check
        // failures are returned.
        if (process.IsNull()) return failures;
        Interface_CheckIterator transfer = process->CheckList(Standard_False);
        for (transfer.Start(); transfer.More(); transfer.Next()) {
            const Handle(Interface_Check)& check = transfer.Value();
            // The entity number is added only when the check iterator gives a positive number for
            // the entry.
            const std::string at =
                transfer.Number() > 0 ? " (entity " + std::to_string(transfer.Number()) + ")" : "";
            for (Standard_Integer k = 1; k <= check->NbFails(); ++k)
                failures.push_back("transfer: " + std::string(check->Fail(k)->ToCString()) + at);
            for (Standard_Integer k = 1; k <= check->NbWarnings(); ++k)
                failures.push_back("transfer warning: " + std::string(check->Warning(k)->ToCString()) + at);
        }
    } catch (const Standard_Failure& e) {
        failures.push_back(std::string("the reader failed: ") + e.GetMessageString());
    }
    return failures;
}

namespace {

// The surface colour of a shape or label ($00BBGGRR), else its general one;
// -1 when it has none.
template <class T> int ColourOf(const Handle(XCAFDoc_ColorTool) & colours, const T& shapeOrLabel) {
    Quantity_Color c;
    if (!colours->GetColor(shapeOrLabel, XCAFDoc_ColorSurf, c) &&
        !colours->GetColor(shapeOrLabel, XCAFDoc_ColorGen, c))
        return -1;
    double r, g, b;
    // Components are taken in sRGB, clamped to 0..1 and rounded to bytes, with red in the low
    // byte. For example, (1, 0.5, 0) becomes 255 | 128 << 8 = 33023.
    c.Values(r, g, b, Quantity_TOC_sRGB);
    auto byte = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); };
    return byte(r) | (byte(g) << 8) | (byte(b) << 16);
}

} // namespace

// Maps shape name to colour to face count, with -1 standing for faces that have no colour at any
// level. Labels without a name attribute are grouped under the empty name. A file that fails to
// read or transfer gives an empty map.
std::map<std::string, std::map<int, int>> FaceColoursRead(const std::string& path) {
    std::map<std::string, std::map<int, int>> out;
    // Initialises the STEP translator before an STEPCAFControl reader is used.
    STEPCAFControl_Controller::Init();
    Handle(TDocStd_Document) doc;
    XCAFApp_Application::GetApplication()->NewDocument("MDTV-XCAF", doc);
    STEPCAFControl_Reader reader;
    reader.SetColorMode(Standard_True);
    reader.SetNameMode(Standard_True);
    // Labels from GetShapes are numbered from 1, and assembly labels are skipped, so only leaf
    // shapes are counted.
    if (reader.ReadFile(path.c_str()) == IFSelect_RetDone && reader.Transfer(doc)) {
        const Handle(XCAFDoc_ShapeTool) shapes = XCAFDoc_DocumentTool::ShapeTool(doc->Main());
        const Handle(XCAFDoc_ColorTool) colours = XCAFDoc_DocumentTool::ColorTool(doc->Main());
        TDF_LabelSequence labels;
        shapes->GetShapes(labels);
        for (int i = 1; i <= labels.Length(); ++i) {
            const TDF_Label label = labels(i);
            if (shapes->IsAssembly(label)) continue;
            std::string name;
            Handle(TDataStd_Name) attribute;
            if (label.FindAttribute(TDataStd_Name::GetID(), attribute))
                name = TCollection_AsciiString(attribute->Get()).ToCString();
            const TopoDS_Shape shape = shapes->GetShape(label);
            const int own = ColourOf(colours, label);
            for (TopExp_Explorer solid(shape, TopAbs_SOLID); solid.More(); solid.Next()) {
                const int solidColour = ColourOf(colours, solid.Current());
                for (TopExp_Explorer face(solid.Current(), TopAbs_FACE); face.More(); face.Next()) {
                    int colour = ColourOf(colours, face.Current());
                    // Fallback order is face, then solid, then label. For example, an uncoloured
                    // face of a red solid counts as red even when the label has another colour.
                    if (colour < 0) colour = solidColour >= 0 ? solidColour : own;
                    ++out[name][colour];
                }
            }
        }
    }
    // Closes the document whenever one was created, including after a failed read, so documents do
    // not pile up in the application across calls.
    if (!doc.IsNull()) XCAFApp_Application::GetApplication()->Close(doc);
    return out;
}

} // namespace stepcheck
