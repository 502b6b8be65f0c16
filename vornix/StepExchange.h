// OpenCASCADE's STEP translator with its colour and name document (XCAF)
// lives in a module of its own that the stand-in loads the first time it
// reads a STEP file or writes a shape its own writer cannot. A run that only
// writes the stand-in's own STEP text never loads the data-exchange
// toolkits, whose start-up (loading and relocating some thirty libraries)
// costs about a quarter of a small board's whole import (0.46 s against
// 0.36 s for the whole process, measured with the translator linked into the
// program and as this module).
#pragma once

#include <Standard_Handle.hxx>
#include <Standard_Transient.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Trsf.hxx>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace vornix {

struct TLoadedFile;

// One component of an assembly file, as placed in it.
struct TStepComponent {
    std::string Name; // the referenced part's name
    gp_Trsf Placement;
    int Colour = -1;    // TColor ($00BBGGRR) or -1
    TopoDS_Shape Shape; // the referenced shape, placed
};

// The module's entry points. OpenCASCADE's own exceptions (Standard_Failure)
// pass through them to the caller. The first three members are the
// handshake: a module is used only when all three match the program's.
struct TStepExchange {
    std::size_t Size;        // sizeof(TStepExchange) of the module's build
    const char* OcctVersion; // the OpenCASCADE version it was built against
    const char* BuildId;     // the build (configured build folder) that made it
    // Reads the STEP file at path into file (Shape, Colour, FileUnits, Doc);
    // "" when done, else why the file cannot be used.
    std::string (*Read)(const std::string& path, TLoadedFile& file);
    // A document holding one shape under its name, in its colour (-1: none),
    // some of its solids and faces in colours of their own.
    Handle(Standard_Transient) (*ShapeDocument)(const TopoDS_Shape& shape, const std::string& name,
                                                int colour,
                                                const std::vector<std::pair<TopoDS_Shape, int>>& ownColours);
    // The document translated into STEP AP214 in centimetres; false when it
    // cannot be translated.
    bool (*Print)(const Handle(Standard_Transient) & doc, std::ostream& out);
    // The components of a file read by Read when it is an assembly; none else.
    std::vector<TStepComponent> (*Components)(const TLoadedFile& file);
};

// The translator, loaded on first use from the first of StepModulePlaces()
// that holds it. Raises EOleException when it cannot be loaded, naming every
// place looked at.
const TStepExchange& StepExchange();

// Where the module is looked for, relative to the running program's own file
// only: beside it, then in ../lib beside its folder (the build folder's
// layout and the installed one, bin/ and lib/). Never the working folder nor
// a folder compiled into the program.
std::vector<std::string> StepModulePlaces();

// Loads the first of the places that holds a module; null with the reason
// (every place and why it was not used) when none can be used.
const TStepExchange* LoadStepExchange(const std::vector<std::string>& places, std::string& error);

// The handshake this program expects of the module.
const char* StepModuleOcctVersion();
const char* StepModuleBuildId();

} // namespace vornix

// The module's one exported symbol.
extern "C" const vornix::TStepExchange* VornixStepExchange();
