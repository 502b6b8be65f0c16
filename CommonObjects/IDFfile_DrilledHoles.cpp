// Drilled holes of one class into an outline list, with overlapping holes
// merged into one outline through the clipping layer.
//
// Overlap test and merge work on the hole shapes scaled onto the clipping
// grid and stroked into polygons. Two shapes can only overlap when their
// bounding boxes meet, so each shape is intersected with the union of those
// later shapes whose boxes meet its own (the union of all later shapes gives
// the same regions), and the union of all shapes is made group by group, a
// group being the shapes connected through meeting boxes. When the clipping
// layer would refuse a shape (a coordinate beyond the grid), the first
// intersection (the first shape against all the others) would include it, so
// the check fails at once.

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "CommonObjects/IDFfile.h"
#include "geometry/BoardOutlineObjectList.h"
#include "geometry/Clipper4Connector.h"
#include "platform/SysUtils.h"

namespace {

// Model unit to clipping grid and back (the grid unit is 2.54e-9 model units).
constexpr double HoleGridFactor = 393700787.4015748;
constexpr double HoleGridToModel = 2.54e-9;
// Chaining tolerance of the hole shapes in the model's unit, and on the grid.
constexpr double HoleShapeTolerance = 1e-5;
constexpr double HoleGridTolerance = 1000;
constexpr double HoleFilterTolerance = 1e-5;

struct TBox {
    double xl = 0, yl = 0, xh = 0, yh = 0;
};

bool BoxesMeet(const TBox& a, const TBox& b) {
    return a.xl <= b.xh && b.xl <= a.xh && a.yl <= b.yh && b.yl <= a.yh;
}

// The hole shapes of one class on the clipping grid.
class THoleShapes {
  public:
    // Closed shapes of the holes, scaled onto the grid; False when no shape closes.
    bool Build(const TBoardOutlineObjectList& aHoles) {
        FShapes.SetOwnsObjects(true);
        if (!aHoles.CreateShapesWithErrorList(HoleShapeTolerance, FShapes)) return false;
        TBoardOutlineObjectList::ApplyFactorToObjectLists(FShapes, HoleGridFactor);
        const int n = FShapes.Count();
        FStroked.assign(static_cast<size_t>(n), false);
        FBoxes.resize(static_cast<size_t>(n));
        for (int i = 0; i < n && FUnclippable < 0; ++i)
            if (!BoxOf(i, FBoxes[static_cast<size_t>(i)])) FUnclippable = i;
        if (FUnclippable < 0) FindMeetingBoxes();
        return true;
    }

    // Intersects every shape but the last with the later shapes it may meet;
    // the centroid of every overlap region (in grid units) goes to aCentroids.
    // aClipFailed tells that the clipping layer refused an intersection.
    bool FindOverlaps(std::vector<std::pair<double, double>>& aCentroids, bool& aClipFailed) {
        const int n = FShapes.Count();
        if (FUnclippable >= 0) {
            // The intersection of the first shape with all the others would
            // include the shape the clipping layer refuses, so the check
            // cannot be made. The outline that cannot be put on the grid is
            // shown once.
            if (n > 1) {
                aClipFailed = true;
                if (FUnclippableByGrid) FShapes[FUnclippable]->ShowOutlineObjects();
            }
            return false;
        }
        // Shapes are taken last first, so that a shape with many later
        // neighbours can be intersected with the union of its group's later
        // shapes kept from shape to shape; the centroids are given in shape
        // order.
        std::vector<std::vector<std::pair<double, double>>> centroids(static_cast<size_t>(n));
        std::vector<int> groupOf(static_cast<size_t>(n));
        const auto groups = Groups();
        for (size_t g = 0; g < groups.size(); ++g)
            for (int i : groups[g])
                groupOf[static_cast<size_t>(i)] = static_cast<int>(g);
        std::vector<TLaterUnion> laterUnions(groups.size());
        bool found = false;
        for (int i = n - 1; i >= 0; --i) {
            const auto& later = FLaterNeighbours[static_cast<size_t>(i)];
            TLaterUnion& laterUnion = laterUnions[static_cast<size_t>(groupOf[static_cast<size_t>(i)])];
            if (later.empty()) { // nothing after it can overlap it
                laterUnion.Pending.push_back(i);
                continue;
            }
            TOutlineLists lists(false);
            bool clipped = false;
            if (later.size() > DirectNeighbourLimit) {
                clipped = IntersectWithLaterUnion(i, laterUnion, lists);
            } else {
                Stroke(i);
                lists.Add(FShapes[i]);
                for (int j : later) {
                    Stroke(j);
                    lists.Add(FShapes[j]);
                }
                clipped = IntersectOutlineLists(lists);
            }
            laterUnion.Pending.push_back(i);
            if (!clipped) {
                aClipFailed = true;
                continue;
            }
            for (const auto& region : lists) {
                double x = 0, y = 0;
                region->GetCentroid(x, y);
                centroids[static_cast<size_t>(i)].emplace_back(x, y);
                found = true;
            }
        }
        for (const auto& ofShape : centroids)
            aCentroids.insert(aCentroids.end(), ofShape.begin(), ofShape.end());
        return found;
    }

    // The union of all shapes, region by region, each region with its arcs
    // rebuilt, gathered into aTarget and scaled back into the model's unit.
    // Group by group, so that only one group's polygons are held at a time.
    bool Merge(TBoardOutlineObjectList& aTarget) {
        if (FUnclippable >= 0) return false;
        TBoardOutlineObjectList properties;
        TOutlineLists regions;
        regions.SetOwnsObjects(true);
        for (const auto& group : Groups()) {
            TOutlineLists lists(false);
            // The first shape of all is the clip outline of the union, every
            // other shape a subject: an empty clip keeps it so for the groups
            // without the first shape.
            if (group.front() != 0) lists.Add(std::make_shared<TBoardOutlineObjectList>());
            for (int i : group) {
                Stroke(i);
                lists.Add(FShapes[i]);
            }
            if (group.front() == 0) properties.AddListProperties(*FShapes[0]); // as stroked
            if (!UnionOutlineLists(lists)) return false;
            for (int i : group)
                FShapes[i]->Clear(); // its polygon is not needed any more
            for (const auto& region : lists) {
                // Every region carries the properties of the first shape.
                region->AddListProperties(properties);
                region->LinesToArcs(HoleGridTolerance, false);
                regions.Add(region);
            }
        }
        aTarget.Clear();
        if (!aTarget.PopulateFromObjectListsExt(regions, HoleGridTolerance)) return false;
        aTarget.ApplyFactor(HoleGridToModel);
        return true;
    }

  private:
    TOutlineLists FShapes;
    std::vector<bool> FStroked;
    std::vector<TBox> FBoxes;
    // For each shape, the later shapes whose boxes meet its own, ascending.
    std::vector<std::vector<int>> FLaterNeighbours;
    // The first shape the clipping layer would refuse (-1 for none), and
    // whether for a coordinate beyond the grid rather than for elements that
    // are not lines.
    int FUnclippable = -1;
    bool FUnclippableByGrid = false;

    // Up to this many later neighbours a shape is intersected with them in
    // one clipping run. Beyond it the run would cross every pair of them
    // again for every shape of a cluster (a cost growing with the cube of the
    // cluster's size), so the shape is intersected with the union of the
    // later shapes of its group instead, kept from shape to shape. The
    // shapes of the group that do not meet the shape's box add nothing
    // inside it, so the overlap regions are the same.
    static constexpr size_t DirectNeighbourLimit = 16;

    // The union of the shapes of one group after the current shape.
    struct TLaterUnion {
        ClipperLib::Paths Union;  // as the clipping library gives it: voids run the other way
        std::vector<int> Pending; // later shapes not yet in Union
    };

    // The regions of shape i covered by the later shapes of its group, as new
    // lists in aRegions; False when the clipping layer fails.
    bool IntersectWithLaterUnion(int i, TLaterUnion& aLater, TOutlineLists& aRegions) {
        try {
            if (!aLater.Pending.empty()) {
                ClipperLib::Paths pending;
                for (int j : aLater.Pending) {
                    Stroke(j);
                    pending.push_back(ListToPolygon(*FShapes[j]));
                }
                NormalisePolygonsOrientation(pending);
                ClipperLib::Paths merged;
                if (!ClipPolygons(pending, aLater.Union, merged, ClipperLib::ctUnion)) return false;
                aLater.Union = std::move(merged);
                aLater.Pending.clear();
            }
            Stroke(i);
            ClipperLib::Paths regions;
            if (!ClipPolygons(aLater.Union, {ListToPolygon(*FShapes[i])}, regions,
                              ClipperLib::ctIntersection))
                return false;
            return PolygonsToLists(regions, aRegions);
        } catch (const EMathError&) {
            return false;
        }
    }

    void Stroke(int i) {
        if (FStroked[static_cast<size_t>(i)]) return;
        FShapes[i]->StrokeArcs(HoleGridTolerance);
        FStroked[static_cast<size_t>(i)] = true;
    }

    // A box that holds every point the shape's polygon will have on the grid;
    // False when the clipping layer would refuse the shape.
    bool BoxOf(int i, TBox& box) {
        const TBoardOutlineObjectList& shape = *FShapes[i];
        const double limit = static_cast<double>(ClipperMaxCoordinate);
        const auto inRange = [limit](const TBox& b) {
            for (double v : {b.xl, b.yl, b.xh, b.yh})
                if (!std::isfinite(v) || std::fabs(v) >= limit) return false;
            return true;
        };
        if (shape.Count() == 1 && shape.GetRecord(0)->IsCircleTest()) {
            // Every chord end lies on the stroking radius about the centre.
            const TOutlineObject& c = *shape.GetRecord(0);
            const double r = std::fabs(c.Rad + c.WidthOrHeight / 2);
            const double margin = 1 + 1e-9 * (std::fabs(c.xc) + std::fabs(c.yc) + r);
            box = {c.xc - r - margin, c.yc - r - margin, c.xc + r + margin, c.yc + r + margin};
            if (inRange(box)) return true;
        }
        // Anything else is stroked now; its polygon is its start points.
        Stroke(i);
        if (shape.Count() > 0 && !shape.ContainsLinesOnly()) return false;
        box = {INFINITY, INFINITY, -INFINITY, -INFINITY};
        for (const auto& rec : shape) {
            box.xl = std::min(box.xl, rec->X1 - 1);
            box.yl = std::min(box.yl, rec->Y1 - 1);
            box.xh = std::max(box.xh, rec->X1 + 1);
            box.yh = std::max(box.yh, rec->Y1 + 1);
        }
        if (shape.Count() == 0 || inRange(box)) return true;
        try {
            ListToPolygon(shape);
        } catch (const EMathError&) {
            FUnclippableByGrid = true;
            return false;
        }
        return true;
    }

    void FindMeetingBoxes() {
        const int n = FShapes.Count();
        FLaterNeighbours.assign(static_cast<size_t>(n), {});
        std::vector<int> order(static_cast<size_t>(n));
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(), [&](int a, int b) {
            return FBoxes[static_cast<size_t>(a)].xl < FBoxes[static_cast<size_t>(b)].xl;
        });
        for (size_t p = 0; p < order.size(); ++p) {
            const TBox& a = FBoxes[static_cast<size_t>(order[p])];
            for (size_t q = p + 1; q < order.size(); ++q) {
                const TBox& b = FBoxes[static_cast<size_t>(order[q])];
                if (b.xl > a.xh) break;
                if (BoxesMeet(a, b))
                    FLaterNeighbours[static_cast<size_t>(std::min(order[p], order[q]))].push_back(
                        std::max(order[p], order[q]));
            }
        }
        for (auto& later : FLaterNeighbours)
            std::sort(later.begin(), later.end());
    }

    // The shapes connected through meeting boxes, each group ascending, the
    // groups in the order of their first shape.
    std::vector<std::vector<int>> Groups() const {
        const int n = FShapes.Count();
        std::vector<int> parent(static_cast<size_t>(n));
        std::iota(parent.begin(), parent.end(), 0);
        const auto find = [&](int i) {
            while (parent[static_cast<size_t>(i)] != i)
                i = parent[static_cast<size_t>(i)] =
                    parent[static_cast<size_t>(parent[static_cast<size_t>(i)])];
            return i;
        };
        for (int i = 0; i < n; ++i)
            for (int j : FLaterNeighbours[static_cast<size_t>(i)]) {
                const int a = find(i), b = find(j);
                if (a != b) parent[static_cast<size_t>(std::max(a, b))] = std::min(a, b);
            }
        std::vector<std::vector<int>> groups;
        std::vector<int> groupOfRoot(static_cast<size_t>(n), -1);
        for (int i = 0; i < n; ++i) {
            int& g = groupOfRoot[static_cast<size_t>(find(i))];
            if (g < 0) {
                g = static_cast<int>(groups.size());
                groups.emplace_back();
            }
            groups[static_cast<size_t>(g)].push_back(i);
        }
        return groups;
    }
};

// A grid coordinate as millimetres in the general number form.
std::string GridToMillimetresText(double aGridValue, TUnitsType aModelUnits) {
    return FloatToStr(ConvertUnits(aModelUnits, utMM, aGridValue * HoleGridToModel));
}

} // namespace

std::string TIdfFile::BuildIdfHoleAttributeName(TPlatingStyle aPlatingStyle, THoleType aHoleType) {
    const bool pth = aPlatingStyle == psPTH;
    if (!pth && aPlatingStyle != psNPTH) return "";
    switch (aHoleType) {
    case htNONE:
        return pth ? "PthNoneHoleCutAttribute" : "NpthNoneHoleCutAttribute";
    case htPIN:
        return pth ? "PthPinHoleCutAttribute" : "NpthPinHoleCutAttribute";
    case htVIA:
        return pth ? "PthViaHoleCutAttribute" : "NpthViaHoleCutAttribute";
    case htMTG:
        return pth ? "PthMtgCutAttribute" : "NpthMtgCutAttribute";
    case htTOOL:
        return pth ? "PthOtherHoleCutAttribute" : "NpthToolingHoleCutAttribute";
    case htOTHER:
        return pth ? "PthOtherHoleCutAttribute" : "NpthOtherHoleCutAttribute";
    }
    return "";
}

std::string TIdfFile::DrilledHolesListName(TPlatingStyle aPlatingStyle, THoleType aHoleType) {
    std::string typeWord;
    switch (aHoleType) {
    case htNONE:
        typeWord = "NoneHoles";
        break;
    case htPIN:
        typeWord = "PinHoles";
        break;
    case htVIA:
        typeWord = "ViaHoles";
        break;
    case htMTG:
        typeWord = "MountingHoles";
        break;
    case htTOOL:
        typeWord = "ToolHoles";
        break;
    case htOTHER:
        typeWord = "OtherHoles";
        break;
    }
    if (aPlatingStyle == psPTH) return aHoleType == htVIA ? typeWord : "Plated" + typeWord;
    return "NonPlated" + typeWord;
}

void TIdfFile::DrilledHolesSectionToOutlineList(TSection* aSection, THoleType aHoleType,
                                                TPlatingStyle aPlatingStyle, bool aHoleFilterIsActive,
                                                bool aIsGreaterThan, double aHoleFilterValueInMeters,
                                                TBoardOutlineObjectList& List) {
    TBoardOutlineObjectList work;
    work.SetOwnsObjects(true);
    if (aSection != nullptr) SectionToOutlineList(*aSection, work, 1);

    const bool plated = TranslatePlatingStyleToBoolean(aPlatingStyle);
    const TIdfHoleType holeType = HoleTypeToIdfHoleType(aHoleType);
    const std::string listName = DrilledHolesListName(aPlatingStyle, aHoleType);
    for (const auto& rec : work) {
        if (rec->Element != etHole || rec->Plated != plated || rec->IdfHoleType != holeType ||
            (aHoleFilterIsActive &&
             !rec->HoleFilterTest(aIsGreaterThan, aHoleFilterValueInMeters, HoleFilterTolerance)))
            continue;
        if (!(rec->Rad > HoleShapeTolerance)) {
            // A hole without a size (or smaller than the shape tolerance)
            // cuts nothing and would leave the class's sketch open: it is
            // left out, and said so.
            LogLeftOutCircle("Hole", *rec, " of " + listName + " : ");
            continue;
        }
        List.AddFromRecord(*rec);
    }
    List.ListName = listName;
    List.AttributeName = BuildIdfHoleAttributeName(aPlatingStyle, aHoleType);
    List.Top = true;

    // The overlap test and the merge share one set of grid shapes: the merge
    // would build the very same shapes from the very same holes again.
    work.Clear();
    work.AddFromList(List);
    bool overlap = false;
    bool merged = false;
    bool checkFailed = false;
    try {
        THoleShapes shapes;
        if (shapes.Build(work)) {
            std::vector<std::pair<double, double>> centroids;
            overlap = shapes.FindOverlaps(centroids, checkFailed);
            for (const auto& [x, y] : centroids)
                FWarningLog.Add("Overlapping hole co-ord : " + GridToMillimetresText(x, FOutputUnits) + ", " +
                                GridToMillimetresText(y, FOutputUnits) + " {mm}");
            if (overlap && !checkFailed) merged = shapes.Merge(work);
        }
    } catch (const std::exception&) {
        checkFailed = true;
    }

    if (checkFailed || (overlap && !merged)) {
        // The holes are kept as they are, one shape each where possible.
        FErrorLog.Add("Overlapping hole check failed : " + List.ListName);
        if (!List.MakeIdfShapes(HoleShapeTolerance))
            FErrorLog.Add("Shape check failed for list with intersecting holes : " + List.ListName);
    } else if (overlap) {
        FWarningLog.Add("Feature contains overlapping holes : " + List.ListName);
        List.Clear();
        List.AddFromList(work);
    } else if (!List.MakeIdfShapes(HoleShapeTolerance)) {
        FErrorLog.Add("Shape check failed for : " + List.ListName);
    }
}
