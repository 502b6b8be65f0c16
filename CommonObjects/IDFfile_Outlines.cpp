// From sections to outline lists: the elements of one section, the closed
// board (or panel) shape and its cut-outs.
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "CommonObjects/IDFfile.h"
#include "CommonObjects/BoardMaterial.h"
#include "CommonObjects/OutlinePolygons.h"
#include "platform/SysUtils.h"

namespace {

using namespace OutlinePolygons;

constexpr double ShapeTolerance = 1e-5;

TOutlineObjectPtr NewElement(TElementType Kind, double X1, double Y1, double X2, double Y2, double xc,
                             double yc, double Rad, double StartAngle, double EndAngle, bool IsCw) {
    return std::make_shared<TOutlineObject>(Kind, X1, Y1, X2, Y2, xc, yc, Rad, StartAngle, EndAngle, IsCw);
}

TOutlineObjectPtr HoleElement(const TDataRec& Rec, double Factor) {
    auto e =
        NewElement(etHole, 0, 0, 0, 0, Rec.X * Factor, Rec.Y * Factor, Rec.Radius * Factor, 0, 360, false);
    e->Plated = TIdfFile::TranslatePlatingStyleToBoolean(Rec.PlatingStyle);
    e->IdfHoleType = HoleTypeToIdfHoleType(Rec.HoleType);
    return e;
}

// True when the two elements are the same piece of outline (either way round).
bool SameElement(const TOutlineObject& a, const TOutlineObject& b) {
    if (a.Element != b.Element) return false;
    auto eq = [](double x1, double y1, double x2, double y2) {
        return TBoardOutlineObjectList::PointsEqualExt(x1, y1, x2, y2, ShapeTolerance);
    };
    if (a.Element == etCircle || a.Element == etHole)
        return eq(a.xc, a.yc, b.xc, b.yc) && SameValue(a.Rad, b.Rad, ShapeTolerance);
    return (eq(a.X1, a.Y1, b.X1, b.Y1) && eq(a.X2, a.Y2, b.X2, b.Y2)) ||
           (eq(a.X1, a.Y1, b.X2, b.Y2) && eq(a.X2, a.Y2, b.X1, b.Y1));
}

// True when Previous, a point after ChainStart, returns to it, so that the
// plain point Current starts another chain of the same loop.
bool ClosesChain(const TDataRec& ChainStart, const TDataRec& Previous, const TDataRec& Current) {
    auto outlinePoint = [](const TDataRec& r) { return r.RecType == rtLINE || r.RecType == rtARC; };
    return &Previous != &ChainStart && Current.RecType == rtLINE && outlinePoint(Previous) &&
           outlinePoint(ChainStart) && ChainStart.X == Previous.X && ChainStart.Y == Previous.Y;
}

// True when Current, a plain point, is the outline point Previous again.
bool RepeatsPoint(const TDataRec& Previous, const TDataRec& Current, double Factor) {
    return Current.RecType == rtLINE && (Previous.RecType == rtLINE || Previous.RecType == rtARC) &&
           TBoardOutlineObjectList::PointsEqualExt(Previous.X * Factor, Previous.Y * Factor,
                                                   Current.X * Factor, Current.Y * Factor, ShapeTolerance);
}

// Whether edge i of A and edge j of B cross or come within Gap of each other.
bool EdgesMeet(const TMeetPolygon& A, size_t i, const TMeetPolygon& B, size_t j, double Gap) {
    const TRealPoint &a = A.Points[i], &b = A.Points[A.Edge(i)];
    const TRealPoint &c = B.Points[j], &d = B.Points[B.Edge(j)];
    return SegmentsCross(a, b, c, d) || PointSegmentDistance(a, c, d) <= Gap ||
           PointSegmentDistance(b, c, d) <= Gap || PointSegmentDistance(c, a, b) <= Gap ||
           PointSegmentDistance(d, a, b) <= Gap;
}

// Whether the outlines of A and B cross or touch (come within Tolerance, and
// the sag of the chords, of each other); with A and B the same shape, whether
// its outline crosses or touches itself away from its own corners.
bool OutlinesMeet(const TMeetPolygon& A, const TMeetPolygon& B, double Tolerance) {
    if (A.Points.size() < 2 || B.Points.size() < 2) return false;
    const double gap = Tolerance + A.Sag + B.Sag;
    // Only edges near the other shape's box can meet it.
    auto near = [gap](const TMeetPolygon& P, const TMeetPolygon& Other) {
        std::vector<size_t> edges;
        for (size_t i = 0; i < P.Points.size(); ++i)
            if (Other.BoxMeets(P.Points[i], P.Points[P.Edge(i)], gap)) edges.push_back(i);
        return edges;
    };
    const std::vector<size_t> nearA = near(A, B);
    const std::vector<size_t> nearB = &A == &B ? nearA : near(B, A);
    const size_t n = A.Points.size();
    for (size_t i : nearA)
        for (size_t j : nearB) {
            // A shape's edge meets itself and its neighbours at its ends.
            if (&A == &B && (j <= i || j == (i + 1) % n || (j + 1) % n == i)) continue;
            if (EdgesMeet(A, i, B, j, gap)) return true;
        }
    return false;
}

// True when a cut-out reaches into the board shape: a point of it inside
// the board, the board inside it, or their outlines crossing.
bool CutOutMeetsBoard(const TBoardOutlineObjectList& Board, const TBoardOutlineObjectList& CutOut) {
    const std::vector<TRealPoint> board = ShapePolygon(Board);
    const std::vector<TRealPoint> cut = ShapePolygon(CutOut);
    if (board.size() < 3 || cut.size() < 3) return true; // nothing to judge by
    return PolygonsMeet(board, cut);
}

// True when the cut-out lies around the whole board: no point of it inside
// the board, and the board's points inside it, one at least away from its
// outline (a cut-out on the board's own outline does not enclose it).
bool CutOutEnclosesBoard(const TBoardOutlineObjectList& Board, const TBoardOutlineObjectList& CutOut) {
    const TMeetPolygon board = MeetPolygon(Board), cut = MeetPolygon(CutOut);
    if (board.Points.size() < 3 || cut.Points.size() < 3) return false;
    if (board.MinX < cut.MinX || board.MaxX > cut.MaxX || board.MinY < cut.MinY || board.MaxY > cut.MaxY)
        return false;
    const double gap = ShapeTolerance + board.Sag + cut.Sag;
    auto onOutline = [gap](const TMeetPolygon& Poly, const TRealPoint& P) {
        return DistanceToOutline(Poly.Points, P) <= gap;
    };
    for (const TRealPoint& p : cut.Points)
        if (InsidePolygon(board.Points, p) && !onOutline(board, p)) return false;
    bool awayFromOutline = false;
    for (const TRealPoint& p : board.Points) {
        if (onOutline(cut, p)) continue;
        if (!InsidePolygon(cut.Points, p)) return false;
        awayFromOutline = true;
    }
    return awayFromOutline && !OutlinesMeet(board, cut, ShapeTolerance);
}

bool ListHoldsElement(const TBoardOutlineObjectList& List, const TOutlineObject& Element) {
    for (int i = 0; i < List.Count(); ++i)
        if (SameElement(*List.GetRecord(i), Element)) return true;
    return false;
}

} // namespace

TIdfHoleType HoleTypeToIdfHoleType(THoleType aHoleType) {
    switch (aHoleType) {
    case htPIN:
        return htIdfPin;
    case htVIA:
        return htIdfVia;
    case htMTG:
        return htIdfMounting;
    case htTOOL:
        return htIdfTooling;
    default:
        return htIdfOther;
    }
}

std::string TIdfFile::LayerTypeStringFromLayerType(TLayerType aLayerType) {
    switch (aLayerType) {
    case ltNONE:
        return "None";
    case ltTOP:
        return "Top";
    case ltBOTTOM:
        return "Bottom";
    case ltBOTH:
        return "Both";
    case ltINNER:
        return "Inner";
    case ltALL:
        return "All";
    default:
        return "";
    }
}

bool TIdfFile::TopOrBottomLayerToBoolean(TLayerType aLayerType) {
    return aLayerType != ltBOTTOM;
}

bool TIdfFile::TranslatePlatingStyleToBoolean(TPlatingStyle aPlatingStyle) {
    return aPlatingStyle == psPTH;
}

TOutlineType TIdfFile::SectionTypeToShapeType(TSectionType aSectionType) {
    switch (aSectionType) {
    case stROUTE_OUTLINE:
        return otRouteOutline;
    case stPLACE_OUTLINE:
        return otPlaceOutline;
    case stROUTE_KEEPOUT:
        return otRouteKeepout;
    case stVIA_KEEPOUT:
        return otViaKeepout;
    case stPLACE_KEEPOUT:
        return otPlaceKeepout;
    case stPLACE_REGION:
        return otPlaceRegion;
    default:
        // Board and panel outlines, other outlines, holes and package
        // outlines: the type is only reported, never decided on.
        return otBoardOutline;
    }
}

bool TIdfFile::SectionToOutlineList(TSection* Section, TBoardOutlineObjectList& List, double Factor) {
    return Section ? SectionToOutlineList(*Section, List, Factor) : List.Count() > 0;
}

bool TIdfFile::SectionToOutlineList(TSection& Section, TBoardOutlineObjectList& List, double Factor) {
    if (Section.Count() == 0) return false;

    const TDataRec* previous = Section.Items(0);
    if (previous->RecType == rtDRILLED_HOLE) {
        auto e = HoleElement(*previous, Factor);
        e->LoopLabel = 0;
        List.Add(e);
    }
    const TDataRec* chainStart = previous; // the first point of the current chain
    for (int i = 1; i < Section.Count(); ++i) {
        const TDataRec& current = *Section.Items(i);
        const TDataRec* next = i + 1 < Section.Count() ? Section.Items(i + 1) : nullptr;
        if (current.Loop != previous->Loop || ClosesChain(*chainStart, *previous, current)) {
            // The first point of a new loop, or of a further closed chain
            // under the same loop label (some ECAD tools write all slots of
            // a board as one loop): no element joins it to the point before.
            previous = chainStart = &current;
            continue;
        }
        // A point written twice in a row (within the outline tolerance) is
        // one point: the second adds nothing, so a loop whose first point is
        // repeated is not taken for a chain closed on itself.
        if (RepeatsPoint(*previous, current, Factor)) continue;
        const double px = previous->X * Factor, py = previous->Y * Factor;
        const double cx = current.X * Factor, cy = current.Y * Factor;
        TOutlineObjectPtr e;
        switch (current.RecType) {
        case rtLINE:
            // A point followed by a circle record is that circle's centre.
            if (!next || next->RecType != rtCIRCLE)
                e = NewElement(etLine, px, py, cx, cy, 0, 0, 0, 0, 0, false);
            break;
        case rtARC:
            e = NewElement(etArc, px, py, cx, cy, current.Xorig * Factor, current.Yorig * Factor, 0, 0, 0,
                           current.Direction < 0);
            break;
        case rtCIRCLE:
            e = NewElement(etCircle, 0, 0, 0, 0, px, py, current.Radius * Factor, 0, 360, false);
            break;
        case rtDRILLED_HOLE:
            e = HoleElement(current, Factor);
            break;
        default:
            break;
        }
        if (e) {
            e->LoopLabel = current.Loop;
            List.Add(e);
        }
        previous = &current;
    }

    List.BodyHeight = Section.Thickness() * Factor;
    List.Offset = Section.Offset() * Factor;
    List.NumLoops = Section.NumLoops();
    List.Colour = static_cast<TColor>(Section.BodyColour());
    List.ListName = Section.GeometryName();
    List.Top = TopOrBottomLayerToBoolean(Section.LayerType());
    List.OutlineType = SectionTypeToShapeType(Section.SectType());
    List.LayerName = LayerTypeStringFromLayerType(Section.LayerType());
    return List.Count() > 0;
}

void TIdfFile::GetBoardOutlineOrPanelToList(TBoardOutlineObjectList& aList) {
    // Keep the caller's section search intact: the model has one cursor.
    const TSectionType keepType = FFindSectionType;
    const int keepIndex = FFindSectionIndex;
    TSection* s = FindFirstSection(FIsPanelFile ? stPANEL_OUTLINE : stBOARD_OUTLINE);
    FFindSectionType = keepType;
    FFindSectionIndex = keepIndex;
    if (s) SectionToOutlineList(*s, aList, 1);
}

bool TIdfFile::GetBoardOutlineorPanelData(TOutlineLists& Lists) {
    TBoardOutlineObjectList outline;
    outline.SetOwnsObjects(true);
    GetBoardOutlineOrPanelToList(outline);
    outline.DeleteZeroLengthLines(ShapeTolerance);
    const double height = outline.BodyHeight;
    if (outline.Count() == 0) return false;

    const int first = Lists.Count();
    if (!outline.CreateShapesWithErrorList(ShapeTolerance, Lists)) return false;
    // Shape building appends only loops that close (and then the chain that
    // could not): when the outline's first element is in no closed loop the
    // outer board loop is open, and a closed cut-out must not stand in for it.
    TBoardOutlineObjectList& board = *Lists[first];
    if (board.ListName == GapErrorsListName || !ListHoldsElement(board, *outline.GetRecord(0))) {
        while (Lists.Count() > first)
            Lists.Delete(Lists.Count() - 1);
        return false;
    }
    board.ListName = FIsPanelFile ? "Panel" : "BoardOutline";
    board.BodyHeight = height;
    board.SetLoopLabelsToZero();
    board.NumLoops = 1;
    TBoardOutlineObjectList::AssignLoopLabelsExt(Lists);
    return true;
}

bool TIdfFile::BoardOutlineOrPanelToList(TBoardOutlineObjectList& aList) {
    TOutlineLists shapes(true);
    if (!GetBoardOutlineorPanelData(shapes)) return false;
    aList.AddFromList(*shapes[0]);
    return true;
}

void TIdfFile::CutOutsToLists(TOutlineLists& Lists) {
    TOutlineLists shapes(true);
    if (!GetBoardOutlineorPanelData(shapes) || shapes.Count() < 2) return;
    FVerifyLog.Add("Cut Outs from IdfFile");
    for (int i = 1; i < shapes.Count(); ++i) {
        auto cutOut = std::make_shared<TBoardOutlineObjectList>();
        cutOut->SetOwnsObjects(true);
        cutOut->AddFromList(*shapes[i]);
        if (cutOut->Count() == 0) continue;
        // A circle without a size (or smaller than the shape tolerance) cuts
        // nothing: it is left out, and said so.
        if (const TOutlineObject& first = *cutOut->GetRecord(0);
            cutOut->Count() == 1 && first.Element == etCircle && !(first.Rad > ShapeTolerance)) {
            LogLeftOutCircle("Cut-out", first, " : Loop " + IntToStr(i) + " | ");
            continue;
        }
        // A closed loop wholly beside the board would be extruded as material
        // of its own: it is left out, and said so.
        if (shapes[i]->Closed && !CutOutMeetsBoard(*shapes[0], *shapes[i])) {
            FErrorLog.Add("Cut-out outside the board left out : Loop " + IntToStr(i));
            continue;
        }
        // A closed loop around the board would be extruded as the board,
        // with the board as its hole: it is left out, and said so.
        if (shapes[i]->Closed && CutOutEnclosesBoard(*shapes[0], *shapes[i])) {
            FErrorLog.Add("Cut-out around the board left out : Loop " + IntToStr(i));
            continue;
        }
        cutOut->Closed = shapes[i]->Closed;
        const int j = Lists.Add(cutOut);
        FVerifyLog.Add("Loop " + IntToStr(i) + " | Index : " + IntToStr(j));
        cutOut->ListName = "CutOut_" + IntToStr(j);
        cutOut->SetLoopLabelsToZero();
        cutOut->NumLoops = 1;
        OutlineListToVerifyLog(*cutOut);
    }
}

void TIdfFile::CutOutsToList(TBoardOutlineObjectList& List) {
    TOutlineLists cutOuts(true);
    CutOutsToLists(cutOuts);
    List.MoveObjectsFromLists(cutOuts);
}

void TIdfFile::CutOutsToList(TBoardOutlineObjectList& List, TOutlineLists& CutSeparately) {
    TOutlineLists cutOuts(true), inSketch(true), shapes(true);
    CutOutsToLists(cutOuts);
    if (cutOuts.Count() == 0) return;
    if (!GetBoardOutlineorPanelData(shapes)) {
        List.MoveObjectsFromLists(cutOuts);
        return;
    }
    std::vector<TMeetPolygon> polygons;
    polygons.push_back(MeetPolygon(*shapes[0]));
    for (const auto& cutOut : cutOuts)
        polygons.push_back(MeetPolygon(*cutOut));
    for (int i = 0; i < cutOuts.Count(); ++i) {
        const TMeetPolygon& own = polygons[i + 1];
        bool meets = false;
        for (size_t k = 0; cutOuts[i]->Closed && !meets && k < polygons.size(); ++k)
            meets = OutlinesMeet(own, polygons[k], ShapeTolerance);
        if (meets) {
            CutSeparately.Add(cutOuts[i]);
            FVerifyLog.Add(cutOuts[i]->ListName + " meets the board outline or a cut-out : cut on its own");
        } else {
            inSketch.Add(cutOuts[i]);
        }
    }
    List.MoveObjectsFromLists(inSketch);
}

bool TIdfFile::ReportOpenLoops(const TBoardOutlineObjectList& aList, const std::string& aWhat) {
    TBoardOutlineObjectList work;
    work.SetOwnsObjects(true);
    work.AddFromList(aList);
    work.DeleteZeroLengthLines(ShapeTolerance);
    // Elements per loop label, and of those the ones in a closed shape.
    std::map<int, int> elements, closed;
    for (const auto& e : work)
        ++elements[e->LoopLabel];
    TOutlineLists shapes(true);
    if (work.Count() > 0) work.CreateShapesWithErrorList(ShapeTolerance, shapes);
    for (const auto& shape : shapes)
        if (shape->Closed)
            for (const auto& e : *shape)
                ++closed[e->LoopLabel];
    bool allClosed = true;
    for (const auto& [label, count] : elements)
        if (closed[label] < count) {
            FErrorLog.Add("Outline not closed : " + aWhat + " | Loop " + IntToStr(label));
            allClosed = false;
        }
    return allClosed;
}

void TIdfFile::LeaveOutHolesThatCutNothing(TBoardOutlineObjectList& Holes, const TBoardMaterial& Material) {
    auto mm = [this](double v) { return FloatToStr(ConvertUnits(FOutputUnits, utMM, v)); };
    std::vector<int> leftOut;
    for (const TBoardMaterial::THole& hole : Material.PlaceHoles(Holes)) {
        const std::string where = " : " + mm(hole.Centre.X) + ", " + mm(hole.Centre.Y) + " {mm}";
        if (hole.Place == TBoardMaterial::THolePlace::BesideBoard)
            FErrorLog.Add("Hole outside the board left out of " + Holes.ListName + where);
        else if (hole.Place == TBoardMaterial::THolePlace::InCutAway)
            FWarningLog.Add("Hole in material already cut away left out of " + Holes.ListName + where);
        else
            continue;
        leftOut.insert(leftOut.end(), hole.Elements.begin(), hole.Elements.end());
    }
    std::sort(leftOut.begin(), leftOut.end());
    for (auto i = leftOut.rbegin(); i != leftOut.rend(); ++i)
        Holes.Delete(*i);
}

void TIdfFile::LogLeftOutCircle(const std::string& aWhat, const TOutlineObject& aCircle,
                                const std::string& aWhere) {
    auto mm = [this](double v) { return FloatToStr(ConvertUnits(FOutputUnits, utMM, v)); };
    FErrorLog.Add("Warning : " + aWhat + " of diameter " + mm(2 * aCircle.Rad) + " left out" + aWhere +
                  mm(aCircle.xc) + ", " + mm(aCircle.yc) + " {mm}");
}

void TIdfFile::OutlineListToVerifyLog(const TBoardOutlineObjectList& aList) {
    TStringList report;
    aList.ShowOutlineObjectsToList(report);
    for (const std::string& line : report)
        FVerifyLog.Add(line);
}
