// Measuring what the stand-in built, for tests and benchmarks: volumes,
// bounding boxes and the component structure of saved files. Not part of the
// automation interface.
#pragma once

#include "TypeLibs/Vornix_TLB.h"

#include <array>
#include <string>
#include <vector>

struct TVxBox {
    bool IsVoid = true;
    double XMin = 0, YMin = 0, ZMin = 0, XMax = 0, YMax = 0, ZMax = 0;
};

// One placed component of an assembly file.
struct TVxComponent {
    std::string Name;                   // the referenced part's name
    std::array<double, 12> Placement{}; // 3x4 row-major, world = M * (x, y, z, 1)
    int Colour = -1;                    // TColor ($00BBGGRR) or -1
    double Volume = 0;                  // of the placed part
    TVxBox Box;                         // of the placed part, in the assembly's frame
};

struct TVxStepSummary {
    double Volume = 0; // of every solid, placed
    TVxBox Box;        // of every solid, placed
    int Solids = 0;
    int Faces = 0;
    std::string LengthUnit;               // as the file declares it, e.g. "CM"
    std::vector<TVxComponent> Components; // of the top assembly; empty for a part
};

// Reads a STEP file (any name); lengths in centimetres. Raises EOleException
// when the file is missing or unreadable.
TVxStepSummary ReadStepSummary(const std::string& FileName);

// Of a part in memory (every body).
double PartVolume(const std::shared_ptr<IVXPartModel>& Part);
TVxBox PartBox(const std::shared_ptr<IVXPartModel>& Part);
int PartFaceCount(const std::shared_ptr<IVXPartModel>& Part);
// Of one occurrence as placed, or of a whole assembly (its root occurrence).
TVxBox OccurrenceBox(const std::shared_ptr<IVXOccurrence>& Occurrence);
double OccurrenceVolume(const std::shared_ptr<IVXOccurrence>& Occurrence);
