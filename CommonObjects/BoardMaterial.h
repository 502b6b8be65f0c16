#pragma once
// What is left of the board's material while the board part is cut: the
// board shape with the nested loops of its sketch (cut-outs and the islands
// in them), less the shapes cut away since (cut-outs, holes). Tells,
// before a hole list is cut, where each of its holes lies: on the board,
// wholly beside it (it would cut nothing there), or wholly inside material
// already cut away (nothing left to cut). All lists in one unit.
#include <vector>

#include "CommonObjects/OutlinePolygons.h"
#include "geometry/BoardOutlineObjectList.h"
#include "utils/MathUtils.h"

class TBoardMaterial {
  public:
    enum class THolePlace { OnBoard, BesideBoard, InCutAway };
    struct THole {
        std::vector<int> Elements; // their indexes in the hole list
        TRealPoint Centre;         // a round hole's centre, else its box's
        THolePlace Place = THolePlace::OnBoard;
    };

    // Tolerance: how far apart two outlines may be and still count as one.
    explicit TBoardMaterial(double Tolerance);
    // The board's outer shape; without one every hole counts as on the board.
    void SetBoard(const TBoardOutlineObjectList& Board);
    // Each shape of the list (the elements of one loop label) cut away.
    void AddCutAway(const TBoardOutlineObjectList& Shapes);
    // The cut-out loops drawn in the board's own sketch (one loop label
    // each): nested loops alternate between material cut away and material
    // kept, an island inside a cut-out.
    void AddSketchLoops(const TBoardOutlineObjectList& Shapes);
    // The sketch loops that are islands of material: inside an odd number
    // of the others. Each is a body of the board part of its own.
    int SketchIslands() const;
    // The holes of a hole list, one per element loop label, in list order,
    // with where each lies.
    std::vector<THole> PlaceHoles(const TBoardOutlineObjectList& Holes) const;

  private:
    struct TShape : OutlinePolygons::TMeetPolygon {
        bool Round = false;
        TRealPoint Centre;
        double Radius = 0;
    };
    static TShape ShapeOf(const TBoardOutlineObjectList& Elements);
    static void AddShapes(const TBoardOutlineObjectList& Shapes, std::vector<TShape>& To);
    // Whether the hole lies where the sketch's nested loops leave no
    // material; Loops offers the sketch loops near a point.
    template <class TGrid>
    bool InSketchCutAway(const TShape& Hole, const TRealPoint& Middle, const TGrid& Loops) const;
    bool MeetsBoard(const TShape& Hole) const;
    bool Inside(const TShape& Hole, const TShape& Around) const;
    // The loops of a list: element indexes per loop label, in order of first appearance.
    static std::vector<std::vector<int>> Loops(const TBoardOutlineObjectList& List);

    double FTolerance;
    bool FHasBoard = false;
    TShape FBoard;
    std::vector<TShape> FCutAway;
    std::vector<TShape> FSketchLoops;
};
