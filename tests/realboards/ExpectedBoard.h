#pragma once
// An independent reading of an IDF 3.0 board and library file pair, used only
// to work out what an import of it must produce (volumes, boxes, placements).
// It shares no code with the reader under test on purpose.
#include <map>
#include <string>
#include <vector>

namespace expected {

struct Box {
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    void Add(double x, double y);
    void Add(const Box& b);
    bool Empty() const { return minX > maxX; }
};

struct LoopPoint {
    double x = 0, y = 0, angle = 0; // angle in degrees; 0 = straight line from the previous point
};

struct Loop {
    int label = 0;
    std::vector<LoopPoint> points; // in centimetres
    double Area() const;           // absolute enclosed area, arcs included
    Box Bounds() const;            // arcs included
};

struct Hole {
    double diameter = 0, x = 0, y = 0; // centimetres
    std::string plating, refdes, type, owner;
};

struct Placement {
    std::string package, partNumber, refdes;
    double x = 0, y = 0, offset = 0, rotation = 0; // centimetres, degrees
    bool top = true;
};

struct Box3 {
    Box xy;
    double minZ = 0, maxZ = 0;
};

struct LibraryEntry;

// Where a placed component must stand: its library outline turned by its
// rotation about its position on the top side, or on the bottom side turned
// upside down about the X-parallel line at minus the thickness and turned by
// 180 degrees minus its rotation; extruded by its height away from the board.
Box3 PlacedBox(const LibraryEntry& entry, const Placement& placement, double thickness);

struct LibraryEntry {
    std::string package, partNumber;
    double height = 0; // centimetres
    std::vector<Loop> loops;
};

struct Board {
    double thickness = 0;      // centimetres
    std::vector<Loop> outline; // label 0 is the board, the rest are cut-outs
    std::vector<Hole> holes;
    std::vector<Placement> placements;
    std::vector<LibraryEntry> library;

    double OutlineArea() const; // board loop minus cut-outs
    double HoleArea() const;    // pi r^2 of every drilled hole
    Box OutlineBox() const;
    const LibraryEntry* Entry(const std::string& package, const std::string& partNumber) const;
};

// Reads the board file and its library file; throws std::runtime_error on text it cannot read.
Board Read(const std::string& boardFile, const std::string& libraryFile);

} // namespace expected
