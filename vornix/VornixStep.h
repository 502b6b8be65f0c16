// STEP AP214 files of the stand-in: parts and assemblies written in
// centimetres, and any STEP file read for placing (in centimetres).
#pragma once

#include <Standard_Handle.hxx>
#include <Standard_Transient.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Trsf.hxx>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace vornix {

// A part or assembly file read into a document of its own.
struct TLoadedFile {
    std::string Path;
    std::string Name; // the file name without its extension
    TopoDS_Shape Shape;
    int Colour = -1; // TColor of its top shape, -1 when none
    // The STEP translator's document of the file (see StepExchange.h); null
    // for a file the stand-in's own writer wrote and nothing read back.
    Handle(Standard_Transient) Doc;
    std::filesystem::file_time_type Time;
    std::uintmax_t Size = 0;
    std::vector<std::string> FileUnits; // length units the file declares
    bool OwnText = false;               // written by the stand-in's own STEP writer
};

// Whether a STEP file's header names the stand-in's own writer.
bool WrittenByUs(const std::string& path);

// Reads a STEP file; raises EOleException when it is missing or unreadable,
// its message the reason alone ("empty file", "not a STEP file", ...), so
// that the caller names the file as it sees fit.
std::shared_ptr<TLoadedFile> ReadStepFile(const std::string& path);

// Writes a part in its colour (-1: none), some of its solids and faces in
// colours of their own; gives what was written, as reading the file would
// give it.
std::shared_ptr<TLoadedFile> WriteStepPart(const std::string& path, const std::string& name,
                                           const TopoDS_Shape& shape, int colour,
                                           const std::vector<std::pair<TopoDS_Shape, int>>& ownColours = {});

struct TPlacedFile {
    std::shared_ptr<TLoadedFile> File;
    gp_Trsf Placement;
    int Colour = -1; // -1: the part's own colours
    std::string Name;
};
void WriteStepAssembly(const std::string& path, const std::string& name,
                       const std::vector<TPlacedFile>& parts);

} // namespace vornix
