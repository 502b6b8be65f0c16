// Parts: design planes, sketches, boss and cut features, bodies and faces.
#include "vornix/VornixModel.h"
#include "vornix/VornixStep.h"

#include <BRepAdaptor_Surface.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBndLib.hxx>
#include <BRepGProp.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <Geom_Surface.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopTools_ListOfShape.hxx>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace vornix {

namespace {

// Like a CAD system, the stand-in models within a bounded space: lengths
// beyond a kilometre (in centimetres) are refused before they reach the
// geometry, where they would overflow.
constexpr double kModelSize = 1e5;

// Every coordinate argument passes through here before it reaches a sketch or the geometry. NaN or
// infinity fails first; then any magnitude above kModelSize fails, so 1e5 passes and 100000.5 does
// not.
void CheckCoordinates(std::initializer_list<double> values) {
    for (double v : values) {
        if (!std::isfinite(v)) Fail("Invalid argument: a coordinate is not a finite number");
        if (std::fabs(v) > kModelSize) Fail("Invalid argument: a coordinate lies beyond the model's size");
    }
}

// The depth must be strictly positive and no larger than the model size. Zero, negative, NaN and
// infinite depths all give false.
bool ValidDepth(double depth) {
    return std::isfinite(depth) && depth > 0 && depth <= kModelSize;
}

// Every operation on a part's children goes through this check. It fails with the same message
// whether the weak pointer has expired or the part was closed.
std::shared_ptr<TVxPart> LivePart(const std::weak_ptr<TVxPart>& part) {
    auto p = part.lock();
    if (!p || p->IsClosed()) Fail("The part has been closed");
    return p;
}

// Keeps a copy of the frame taken when it is made.
class TVxPlane : public IVXPlane {
  public:
    explicit TVxPlane(const Frame& f) : F(f) {}
    std::shared_ptr<IVXVector> Normal() override {
        return std::make_shared<TVxVector>(F.N.X(), F.N.Y(), F.N.Z());
    }
    std::shared_ptr<IVXPoint> Origin() override { return std::make_shared<TVxPoint>(F.O); }
    Frame F;
};

class TVxDesignPlanes : public IVXDesignPlanes {
  public:
    explicit TVxDesignPlanes(std::vector<std::shared_ptr<TVxDesignPlane>> planes)
        : FPlanes(std::move(planes)) {}
    int Count() override { return static_cast<int>(FPlanes.size()); }
    // Indices are zero-based. The Variant is converted with AsInteger before ItemAt checks the
    // range.
    IDispatchPtr Item(const Variant& Index) override {
        return ItemAt(FPlanes, Index.AsInteger(), "Design plane");
    }
    std::vector<std::shared_ptr<TVxDesignPlane>> FPlanes;
};

class TVxSurface : public IVXSurface {
  public:
    explicit TVxSurface(const TopoDS_Face& face) : FFace(face) {}
    // U and V are fractions of the face's parameter range, not raw parameters. With u0=0 and
    // u1=10, U=0.25 gives u=2.5. Values outside 0..1 are not clamped; they are only bounded by the
    // model size.
    std::shared_ptr<IVXPoint> PointAt(double U, double V) override {
        CheckCoordinates({U, V});
        Handle(Geom_Surface) surface = BRep_Tool::Surface(FFace);
        if (surface.IsNull()) return nullptr;
        double u0, u1, v0, v1;
        BRepTools::UVBounds(FFace, u0, u1, v0, v1);
        const double u = u0 + U * (u1 - u0), v = v0 + V * (v1 - v0);
        auto point = std::make_shared<TVxPoint>(surface->Value(u, v));
        point->HasUV = true;
        point->U = u;
        point->V = v;
        // The raw parameters and the address of this surface object travel with the point, so that
        // NormalAt on the same object can reuse them instead of projecting.
        point->SurfaceKey = this;
        return point;
    }
    // The normal is the normalised cross product of the first derivatives at (u, v). It follows
    // the surface's parametrisation, not the face's orientation.
    std::shared_ptr<IVXVector> NormalAt(const std::shared_ptr<IVXPoint>& Point) override {
        if (!Point) Fail("Invalid argument: no point");
        Handle(Geom_Surface) surface = BRep_Tool::Surface(FFace);
        if (surface.IsNull()) return nullptr;
        double u, v;
        auto mine = Unwrap<TVxPoint>(Point);
        // Parameters are reused only for a point made by this very object. A point from another
        // TVxSurface of the same face is projected instead.
        if (mine && mine->HasUV && mine->SurfaceKey == this) {
            u = mine->U;
            v = mine->V;
        } else {
            const gp_Pnt p(Point->X(), Point->Y(), Point->Z());
            GeomAPI_ProjectPointOnSurf project(p, surface);
            if (!project.IsDone() || project.NbPoints() == 0) return nullptr;
            // Takes the nearest projection, so a point off the surface gets the normal at its
            // foot.
            project.LowerDistanceParameters(u, v);
        }
        gp_Pnt p;
        gp_Vec du, dv;
        surface->D1(u, v, p, du, dv);
        gp_Vec n = du.Crossed(dv);
        // Where the derivatives are parallel or vanish, the result is null rather than an
        // arbitrary direction.
        if (n.Magnitude() < 1e-15) return nullptr;
        n.Normalize();
        return std::make_shared<TVxVector>(n.X(), n.Y(), n.Z());
    }
    TopoDS_Face FFace;
};

class TVxFaces : public IVXFaces {
  public:
    TVxFaces(std::shared_ptr<TVxBody> body) : FBody(std::move(body)) {}
    // Count and Item read the body's cached face map, which is rebuilt after each SetShape. Face
    // indices taken before a cut may therefore point to other faces afterwards.
    int Count() override { return FBody->FaceMap().Extent(); }
    IDispatchPtr Item(int Index) override {
        const auto& map = FBody->FaceMap();
        if (Index < 0 || Index >= map.Extent()) Fail("Face index out of range: " + std::to_string(Index));
        // Interface indices are zero-based and shifted by one for the 1-based indexed map. Each
        // call makes a new TVxFace object.
        return std::make_shared<TVxFace>(TopoDS::Face(map(Index + 1)), FBody->FPart);
    }
    std::shared_ptr<TVxBody> FBody;
};

class TVxBodies : public IVXBodies {
  public:
    // Holds the part weakly and reads its body list on each call, so bodies added later are seen.
    explicit TVxBodies(std::weak_ptr<TVxPart> part) : FPart(std::move(part)) {}
    int Count() override { return static_cast<int>(LivePart(FPart)->FBodies.size()); }
    std::shared_ptr<IVXBody> Item(int Index) override {
        return ItemAt(LivePart(FPart)->FBodies, Index, "Body");
    }
    std::weak_ptr<TVxPart> FPart;
};

class TVxSketches : public IVXSketches {
  public:
    explicit TVxSketches(std::weak_ptr<TVxPart> part) : FPart(std::move(part)) {}
    // The first argument is ignored. A design plane gives its own frame, and a face gives the
    // frame built by FrameOnFace; either one must belong to this part. Fail does not return, so
    // past the if chain the frame is always set.
    std::shared_ptr<IVXSketch> Add(int, const IDispatchPtr& PlaneOrFace, const std::string& Name) override {
        auto part = LivePart(FPart);
        if (!PlaneOrFace) Fail("Invalid argument: no plane or face for the sketch");
        Frame frame;
        if (auto plane = Unwrap<TVxDesignPlane>(PlaneOrFace)) {
            if (plane->FPart.lock() != part) Fail("The design plane belongs to another part");
            frame = plane->F;
        } else if (auto face = Unwrap<TVxFace>(PlaneOrFace)) {
            if (face->FPart.lock() != part) Fail("The face belongs to another part");
            frame = FrameOnFace(face->FFace);
        } else {
            Fail("Invalid argument: a sketch needs a design plane or a planar face");
        }
        // The part owns the sketch, while the sketch holds its part only weakly.
        auto sketch = std::make_shared<TVxSketch>(Name, frame, part);
        part->FSketches.push_back(sketch);
        return sketch;
    }
    int Count() override { return static_cast<int>(LivePart(FPart)->FSketches.size()); }
    std::shared_ptr<IVXSketch> Item(const Variant& Index) override {
        auto part = LivePart(FPart);
        return ItemAt(part->FSketches, Index.AsInteger(), "Sketch");
    }
    std::weak_ptr<TVxPart> FPart;
};

class TVxFigure : public IVXFigure {
  public:
    explicit TVxFigure(std::string kind) : FKind(std::move(kind)) {}
    std::string Kind() override { return FKind; }
    std::string FKind;
};

class TVxAnalysisItems : public IVXAnalysisItems {
  public:
    explicit TVxAnalysisItems(int count) : FCount(count) {}
    int Count() override { return FCount; }
    int FCount;
};

class TVxSketchAnalysis : public IVXSketchAnalysis {
  public:
    explicit TVxSketchAnalysis(const vx2d::AnalysisCounts& c) : C(c) {}
    // Each count is the one Analyse produced, or zero when its check was switched off.
    std::shared_ptr<IVXAnalysisItems> DisjointEnds() override { return Items(C.DisjointEnds); }
    std::shared_ptr<IVXAnalysisItems> OpenLoops() override { return Items(C.OpenLoops); }
    std::shared_ptr<IVXAnalysisItems> Overlaps() override { return Items(C.Overlaps); }
    std::shared_ptr<IVXAnalysisItems> Intersections() override { return Items(C.Intersections); }
    std::shared_ptr<IVXAnalysisItems> DegenerateFigures() override { return Items(C.Degenerate); }
    static std::shared_ptr<IVXAnalysisItems> Items(int n) { return std::make_shared<TVxAnalysisItems>(n); }
    vx2d::AnalysisCounts C;
};

// The closed regions of a sketch, chained and nested.
struct SketchRegions {
    std::vector<vx2d::Loop> Loops;
    std::vector<vx2d::Region> Regions;
};

// Chains the sketch's segments into closed loops within the chain tolerance, then nests those
// loops into regions made of an outer loop and its holes.
SketchRegions RegionsOf(const TVxSketch& sketch) {
    SketchRegions out;
    vx2d::ChainResult chain = vx2d::Chain(sketch.FFigures.Segs(), vx2d::kChainTolerance);
    out.Loops = std::move(chain.Loops);
    out.Regions = vx2d::Nest(sketch.FFigures.Segs(), out.Loops);
    return out;
}

// Whether closed loops cross, touch or overlap one another (a profile that
// cannot be extruded as it stands).
bool LoopsCross(const std::vector<vx2d::Seg>& segs, const std::vector<vx2d::Loop>& loops) {
    // Only segments that belong to a closed loop are collected, so dangling figures in the sketch
    // cannot count as crossings.
    std::vector<vx2d::Seg> used;
    for (const vx2d::Loop& loop : loops)
        for (int i : loop.Segs)
            used.push_back(segs[i]);
    int crossings = 0, overlaps = 0;
    vx2d::CountCrossings(used, vx2d::kChainTolerance, crossings, overlaps, true);
    return crossings > 0 || overlaps > 0;
}

// Null shapes are skipped, so an all-null input gives an empty compound rather than a null shape.
TopoDS_Shape MakeCompound(const std::vector<TopoDS_Shape>& shapes) {
    BRep_Builder builder;
    TopoDS_Compound compound;
    builder.MakeCompound(compound);
    for (const auto& s : shapes)
        if (!s.IsNull()) builder.Add(compound, s);
    return compound;
}

// True when at least one solid occurs anywhere in the shape.
bool HasSolid(const TopoDS_Shape& shape) {
    return !shape.IsNull() && TopExp_Explorer(shape, TopAbs_SOLID).More();
}

double ShapeVolume(const TopoDS_Shape& shape) {
    GProp_GProps props;
    BRepGProp::VolumeProperties(shape, props);
    return props.Mass();
}

// The area of a profile's material: its regions without their holes.
double ProfileArea(const Prism& p) {
    // Absolute values make loop orientation irrelevant. For example, a 10 by 10 square with a hole
    // of radius 1 gives 100 − π ≈ 96.86.
    double area = 0;
    for (const vx2d::Region& r : p.Regions) {
        area += std::fabs(vx2d::LoopArea(p.Segs, p.Loops[r.Outer]));
        for (int hole : r.Holes)
            area -= std::fabs(vx2d::LoopArea(p.Segs, p.Loops[hole]));
    }
    return area;
}

// Smaller by more than the rounding of a measure.
bool Shrank(double after, double before) {
    // The threshold is relative. For before = 1000, after must be below 999.999999 to count; equal
    // measures never count.
    return after < before - 1e-9 * std::fabs(before);
}

class TVxFeatures : public IVXFeatures {
  public:
    explicit TVxFeatures(std::weak_ptr<TVxPart> part) : FPart(std::move(part)) {}

    std::shared_ptr<IVXFeature> AddBoss(const std::shared_ptr<IVXSketch>& Sketch, const Variant& Depth,
                                        int Extent, int64_t, int64_t, double, int, int64_t, int64_t,
                                        bool Reverse, const Variant&, bool, const std::string& Name, int64_t,
                                        int64_t) override {
        // Unnamed parameters are ignored. Bad arguments raise: a foreign or edited sketch, an
        // extent other than to-depth, or an invalid depth. Geometry problems instead add a failed
        // feature with its reason and leave every body unchanged.
        auto part = LivePart(FPart);
        auto sketch = SketchOf(part, Sketch);
        if (Extent != vxExtentToDepth) Fail("Unsupported extent for a boss: " + std::to_string(Extent));
        const double depth = Depth.AsDouble();
        if (!ValidDepth(depth)) Fail("Invalid depth for a boss: " + Depth.AsString());
        const SketchRegions regions = RegionsOf(*sketch);
        // An empty or crossing profile still adds a feature to the part, marked as failed.
        if (regions.Regions.empty()) return Record(part, Name, true, "The sketch has no closed region");
        if (LoopsCross(sketch->FFigures.Segs(), regions.Loops))
            return Record(part, Name, true, "The sketch's profiles cross one another");
        Prism prism;
        prism.F = sketch->F;
        prism.Segs = sketch->FFigures.Segs();
        prism.Loops = regions.Loops;
        prism.Regions = regions.Regions;
        // Reverse extrudes on the other side of the sketch plane. Depth 5 gives heights 0..5, or
        // −5..0 when reversed.
        prism.H0 = Reverse ? -depth : 0.0;
        prism.H1 = Reverse ? 0.0 : depth;
        TopoDS_Shape shape;
        try {
            // Both OpenCASCADE failures and EOleError from building the prism become a failed
            // feature instead of propagating.
            shape = MakePrismShape(prism);
        } catch (const Standard_Failure& e) {
            return Record(part, Name, true, std::string("Extrusion failed: ") + e.GetMessageString());
        } catch (const EOleError& e) {
            return Record(part, Name, true, e.Message());
        }
        if (!HasSolid(shape)) return Record(part, Name, true, "The extrusion gave no solid");
        // The body keeps its prism description, so later through-all cuts can work on its 2-D
        // profile.
        auto body = std::make_shared<TVxBody>();
        body->FPart = part;
        body->SetShape(shape);
        body->FPrism = std::move(prism);
        part->FBodies.push_back(body);
        // The feature holds its body weakly; OwnColours uses it to colour that body's solids.
        auto feature = Record(part, Name, false, "");
        feature->FBody = body;
        return feature;
    }

    std::shared_ptr<IVXFeature> AddCut(const std::shared_ptr<IVXSketch>& Sketch, const Variant& Depth,
                                       int Extent, int64_t, int64_t, double, int, int64_t, int64_t,
                                       bool Reverse, const Variant&, bool, const std::string& Name, int64_t,
                                       int64_t) override {
        // Results are first staged for every body. The part changes only when every body was cut
        // without error, none would vanish, and at least one lost material. Any other outcome
        // records a failed feature and leaves all bodies as they were.
        auto part = LivePart(FPart);
        auto sketch = SketchOf(part, Sketch);
        if (Extent != vxExtentThroughAll && Extent != vxExtentToDepth)
            Fail("Unsupported extent for a cut: " + std::to_string(Extent));
        double depth = 0;
        if (Extent == vxExtentToDepth) {
            depth = Depth.AsDouble();
            if (!ValidDepth(depth)) Fail("Invalid depth for a cut: " + Depth.AsString());
        }
        const SketchRegions regions = RegionsOf(*sketch);
        if (regions.Regions.empty()) return Record(part, Name, true, "The sketch has no closed region");
        // Profiles of a cut may overlap one another (each is a tool of its
        // own), but a profile that crosses itself bounds no region.
        for (const vx2d::Loop& loop : regions.Loops)
            if (LoopsCross(sketch->FFigures.Segs(), {loop}))
                return Record(part, Name, true, "A profile of the sketch crosses itself");
        // dir is the cut direction in world coordinates; Reverse points it against the sketch
        // normal.
        const int sign = Reverse ? -1 : 1;
        const gp_XYZ dir = sketch->F.N.XYZ() * sign;

        // Through all: as far as the farthest body reaches along the cut.
        double length = depth;
        if (Extent == vxExtentThroughAll) {
            // A prism's reach from its profile's box; other bodies' from their shape's.
            Bnd_Box box;
            for (const auto& body : part->FBodies) {
                if (!body->FPrism) {
                    BRepBndLib::Add(body->Shape(), box);
                    continue;
                }
                const Prism& p = *body->FPrism;
                for (const vx2d::Seg& seg : p.Segs) {
                    const vx2d::Box2 b = vx2d::SegBox(seg);
                    for (double h : {p.H0, p.H1}) {
                        box.Add(p.F.ToWorld(b.x0, b.y0, h));
                        box.Add(p.F.ToWorld(b.x1, b.y1, h));
                        box.Add(p.F.ToWorld(b.x0, b.y1, h));
                        box.Add(p.F.ToWorld(b.x1, b.y0, h));
                    }
                }
            }
            if (box.IsVoid()) return Record(part, Name, true, "The cut removes no material");
            double x0, y0, z0, x1, y1, z1;
            box.Get(x0, y0, z0, x1, y1, z1);
            length = 0;
            // The length is the largest signed distance of a box corner from the sketch origin
            // along dir. A box from z=0 to z=2 with the sketch at z=3, cutting along −Z, gives
            // max(3, 1) = 3. Bodies lying wholly behind the sketch give a length of 0 or less and
            // fail.
            for (double x : {x0, x1})
                for (double y : {y0, y1})
                    for (double z : {z0, z1})
                        length = std::max(length, (gp_XYZ(x, y, z) - sketch->F.O.XYZ()).Dot(dir));
            if (length <= 0) return Record(part, Name, true, "The cut removes no material");
            // One extra unit of length so the tool reaches past the farthest point.
            length += 1.0;
        }

        TopoDS_Shape tool; // made on first need, once per call
        // Built only when a body needs a Boolean cut, and at most once per call. It spans
        // 0..length on the cutting side of the sketch plane.
        auto makeTool = [&]() {
            if (!tool.IsNull()) return;
            Prism p;
            p.F = sketch->F;
            p.Segs = sketch->FFigures.Segs();
            p.Loops = regions.Loops;
            p.Regions = regions.Regions;
            p.H0 = sign > 0 ? 0.0 : -length;
            p.H1 = sign > 0 ? length : 0.0;
            tool = MakePrismShape(p);
        };
        // A cut that takes no material from any body fails, as in a CAD
        // system (a hole beside the board, a profile in an existing hole),
        // and so does one that would take a body away whole (a hole larger
        // than the board): either leaves every body as it was.
        struct TOutcome {
            std::optional<Prism> Profile; // the body's new profile, when cut in 2-D
            TopoDS_Shape Shape;           // its new shape, when cut in 3-D
            bool Changed = false;
        };
        // Indexed like part->FBodies; an untouched entry means that body stays as it is.
        std::vector<TOutcome> outcomes(part->FBodies.size());
        bool removed = false;
        try {
            for (size_t b = 0; b < part->FBodies.size(); ++b) {
                const auto& body = part->FBodies[b];
                TOutcome& outcome = outcomes[b];
                // The 2-D route is taken only for through-all cuts of prism bodies while profile
                // cuts are enabled. If CutPrismIn2D declines, the body falls through to the
                // Boolean cut below.
                if (Extent == vxExtentThroughAll && body->FPrism && ProfileCutsEnabled()) {
                    Prism trial = *body->FPrism;
                    bool changed = false;
                    if (CutPrismIn2D(trial, sketch->F, sketch->FFigures.Segs(), regions.Loops,
                                     regions.Regions, sign, changed)) {
                        if (changed) {
                            CountProfileCut();
                            // A profile left with no region means the body would disappear, so the
                            // whole cut fails before any body is touched.
                            if (trial.Regions.empty())
                                return Record(part, Name, true, "The cut removes the whole body");
                            // Only a measurable drop in profile area sets removed. A changed
                            // profile of equal area is still rebuilt, but it cannot make the cut
                            // succeed on its own.
                            if (Shrank(ProfileArea(trial), ProfileArea(*body->FPrism))) removed = true;
                            outcome.Shape = MakePrismShape(trial);
                            outcome.Profile = std::move(trial);
                            outcome.Changed = true;
                        }
                        // A body handled on its profile skips the Boolean cut, whether or not its
                        // profile changed.
                        continue;
                    }
                }
                makeTool();
                // Each region's prism is a tool of its own: tools may overlap one another.
                TopTools_ListOfShape arguments, tools;
                arguments.Append(body->Shape());
                // Each solid of the tool becomes a separate tool in the Boolean operation.
                for (TopExp_Explorer e(tool, TopAbs_SOLID); e.More(); e.Next())
                    tools.Append(e.Current());
                BRepAlgoAPI_Cut cut;
                cut.SetArguments(arguments);
                cut.SetTools(tools);
                cut.Build();
                if (!cut.IsDone() || cut.HasErrors())
                    return Record(part, Name, true, "The Boolean cut failed");
                const TopoDS_Shape result = cut.Shape();
                // A result with no solid means the body would be consumed, so the cut fails.
                if (!HasSolid(result)) return Record(part, Name, true, "The cut removes the whole body");
                // A 3-D cut marks the body as changed even when its volume did not shrink. At
                // commit that body loses its prism description.
                if (Shrank(ShapeVolume(result), body->Volume())) removed = true;
                outcome.Shape = result;
                outcome.Changed = true;
            }
        } catch (const Standard_Failure& e) {
            return Record(part, Name, true, std::string("The Boolean cut failed: ") + e.GetMessageString());
        } catch (const EOleError& e) {
            return Record(part, Name, true, e.Message());
        }
        if (!removed) return Record(part, Name, true, "The cut removes no material");
        // Commit happens only here, after every body succeeded and at least one lost material.
        for (size_t b = 0; b < part->FBodies.size(); ++b) {
            TOutcome& outcome = outcomes[b];
            if (!outcome.Changed) continue;
            const auto& body = part->FBodies[b];
            body->SetShape(outcome.Shape);
            // A body cut on its profile keeps its updated prism. A body cut in 3-D drops it, so
            // later through-all cuts on it use Boolean operations and take its reach from its
            // shape's box.
            if (outcome.Profile)
                body->FPrism = std::move(outcome.Profile);
            else
                body->FPrism.reset();
        }
        auto feature = Record(part, Name, false, "");
        // Only through-all cuts record their walls, as the sketch frame and segments. OwnColours
        // later uses them to find and colour the faces standing on these outlines.
        if (Extent == vxExtentThroughAll) feature->FWalls = TCutWalls{sketch->F, sketch->FFigures.Segs()};
        return feature;
    }

    int Count() override { return static_cast<int>(LivePart(FPart)->FFeatures.size()); }
    std::shared_ptr<IVXFeature> Item(const Variant& Index) override {
        auto part = LivePart(FPart);
        // Zero-based; features appear in the order they were recorded, failed ones included.
        return ItemAt(part->FFeatures, Index.AsInteger(), "Feature");
    }

  private:
    static std::shared_ptr<TVxSketch> SketchOf(const std::shared_ptr<TVxPart>& part,
                                               const std::shared_ptr<IVXSketch>& sketch) {
        // The sketch must be a vornix sketch, belong to this part and be outside any
        // BeginEdit/EndEdit. Any of these failing raises rather than recording a failed feature.
        auto mine = Unwrap<TVxSketch>(sketch);
        if (!mine) Fail("Invalid argument: no sketch");
        if (mine->FPart.lock() != part) Fail("The sketch belongs to another part");
        if (mine->FEditDepth > 0) Fail("The sketch " + mine->FName + " is being edited");
        return mine;
    }
    static std::shared_ptr<TVxFeature> Record(const std::shared_ptr<TVxPart>& part, const std::string& name,
                                              bool failed, const std::string& reason) {
        // Each outcome, failed or not, is appended, so feature indices follow the order of the
        // calls.
        auto feature = std::make_shared<TVxFeature>(name, failed, reason);
        part->FFeatures.push_back(feature);
        return feature;
    }
    std::weak_ptr<TVxPart> FPart;
};

} // namespace

// ---------------------------------------------------------------------------
int TVxPart::Colour() {
    // Reading the colour of a closed part fails like any other call on it.
    CheckOpen();
    return FColour;
}

void TVxPart::Colour(int Value) {
    CheckOpen();
    // Any negative value means no colour. Other values keep their low 24 bits, so 0x1FF0000
    // becomes 0xFF0000.
    FColour = Value < 0 ? vxNoColour : (Value & 0xFFFFFF);
}

std::shared_ptr<IVXSketches> TVxPart::Sketches() {
    CheckOpen();
    // Each call returns a new collection object that holds the part weakly.
    return std::make_shared<TVxSketches>(weak_from_this());
}

std::shared_ptr<IVXFeatures> TVxPart::Features() {
    CheckOpen();
    return std::make_shared<TVxFeatures>(weak_from_this());
}

std::shared_ptr<IVXBodies> TVxPart::Bodies() {
    CheckOpen();
    return std::make_shared<TVxBodies>(weak_from_this());
}

std::shared_ptr<IVXDesignPlanes> TVxPart::DesignPlanes() {
    CheckOpen();
    // Three fixed frames at the world origin, rebuilt on each call. XY keeps the default frame
    // with normal +Z, YZ has normal +X with x along Y, and ZX has normal +Y with x along Z. X × Y
    // = N holds in each.
    Frame xy, yz, zx;
    yz.X = gp_Dir(0, 1, 0);
    yz.Y = gp_Dir(0, 0, 1);
    yz.N = gp_Dir(1, 0, 0);
    zx.X = gp_Dir(0, 0, 1);
    zx.Y = gp_Dir(1, 0, 0);
    zx.N = gp_Dir(0, 1, 0);
    auto self = weak_from_this();
    return std::make_shared<TVxDesignPlanes>(std::vector<std::shared_ptr<TVxDesignPlane>>{
        std::make_shared<TVxDesignPlane>("XY", xy, self), std::make_shared<TVxDesignPlane>("YZ", yz, self),
        std::make_shared<TVxDesignPlane>("ZX", zx, self)});
}

// No bodies gives a null shape, one body its own shape, and several bodies a compound of them.
TopoDS_Shape TVxPart::Shape() const {
    std::vector<TopoDS_Shape> shapes;
    for (const auto& body : FBodies)
        shapes.push_back(body->Shape());
    if (shapes.empty()) return TopoDS_Shape();
    if (shapes.size() == 1) return shapes.front();
    return MakeCompound(shapes);
}

namespace {

// The segments of a cut's profiles, found by where they pass: a grid of
// cells over their boxes (a board's hole list holds thousands of circles).
class TWallFinder {
  public:
    // The cell size is the mean over segments of each box's larger side, and at least 1e-3; a
    // hundred circles of diameter 2 give a cell of 2. Each segment is listed in every cell its box
    // overlaps, widened by the tolerance.
    explicit TWallFinder(const TCutWalls& walls) : FWalls(walls) {
        double size = 0;
        for (const vx2d::Seg& seg : walls.Segs) {
            const vx2d::Box2 b = vx2d::SegBox(seg);
            size += std::max(b.x1 - b.x0, b.y1 - b.y0);
        }
        FCell = std::max(size / std::max<size_t>(walls.Segs.size(), 1), 1e-3);
        for (size_t k = 0; k < walls.Segs.size(); ++k) {
            const vx2d::Box2 b = vx2d::SegBox(walls.Segs[k]);
            const int64_t x0 = Cell(b.x0 - kTolerance), x1 = Cell(b.x1 + kTolerance);
            const int64_t y0 = Cell(b.y0 - kTolerance), y1 = Cell(b.y1 + kTolerance);
            // A segment covering more than 64 cells goes to FLong instead, which keeps the grid
            // small.
            if ((x1 - x0 + 1) * (y1 - y0 + 1) > 64) {
                FLong.push_back(k);
                continue;
            }
            for (int64_t x = x0; x <= x1; ++x)
                for (int64_t y = y0; y <= y1; ++y)
                    FCells[Key(x, y)].push_back(k);
        }
    }

    // Whether the face stands across the sketch's plane on a profile's outline.
    bool IsWall(const TopoDS_Face& face) const {
        // A wall is either a plane whose normal is perpendicular to the sketch normal, or a
        // cylinder whose axis is parallel to it; no other surface type counts. The surface's
        // parametric midpoint, taken into the sketch frame, must then lie within the tolerance of
        // one of the cut's segments.
        BRepAdaptor_Surface surface(face);
        if (surface.GetType() == GeomAbs_Plane) {
            if (std::fabs(surface.Plane().Axis().Direction().Dot(FWalls.F.N)) > 1e-9) return false;
        } else if (surface.GetType() == GeomAbs_Cylinder) {
            if (!surface.Cylinder().Axis().Direction().IsParallel(FWalls.F.N, 1e-9)) return false;
        } else {
            return false;
        }
        const gp_Pnt middle = surface.Value((surface.FirstUParameter() + surface.LastUParameter()) / 2,
                                            (surface.FirstVParameter() + surface.LastVParameter()) / 2);
        const vx2d::Pt p = FWalls.F.ToLocal(middle);
        const auto on = [&](size_t k) { return vx2d::OnSeg(FWalls.Segs[k], p, kTolerance); };
        // Only the cell holding the midpoint is searched. Segments were listed with their boxes
        // widened by the tolerance, so a point near a cell border still finds them.
        const auto cell = FCells.find(Key(Cell(p.x), Cell(p.y)));
        if (cell != FCells.end() && std::any_of(cell->second.begin(), cell->second.end(), on)) return true;
        return std::any_of(FLong.begin(), FLong.end(), on);
    }

  private:
    static constexpr double kTolerance = 1e-6;

    int64_t Cell(double v) const { return static_cast<int64_t>(std::floor(v / FCell)); }
    static uint64_t Key(int64_t x, int64_t y) {
        // Puts x in the high 32 bits and y's low 32 bits in the low half, so cells with 32-bit
        // coordinates get distinct keys.
        return (static_cast<uint64_t>(x) << 32) ^ static_cast<uint64_t>(y & 0xFFFFFFFF);
    }

    // A reference: the finder must not outlive the TCutWalls it was built from.
    const TCutWalls& FWalls;
    double FCell = 1;
    std::unordered_map<uint64_t, std::vector<size_t>> FCells;
    std::vector<size_t> FLong; // segments over too many cells, tried for every face
};

} // namespace

std::vector<std::pair<TopoDS_Shape, int>> TVxPart::OwnColours() const {
    // Goes through the features in order, so a later colour overrides an earlier one. Failed and
    // uncoloured features are skipped. A coloured boss adds one entry per solid of its body and
    // clears wall colours on that body's faces. A coloured through-all cut colours each face,
    // across all bodies, that its finder recognises as a wall. Solid entries come first, then one
    // entry per coloured face.
    std::vector<std::pair<TopoDS_Shape, int>> out;
    TopTools_IndexedMapOfShape faces;
    for (const auto& body : FBodies)
        TopExp::MapShapes(body->Shape(), TopAbs_FACE, faces);
    // Indexed by the face map's 1-based index minus one.
    std::vector<int> colours(static_cast<size_t>(faces.Extent()), vxNoColour);
    for (const auto& feature : FFeatures) {
        if (feature->FColour == vxNoColour || feature->FFailed) continue;
        if (const auto body = feature->FBody.lock()) {
            for (TopExp_Explorer solid(body->Shape(), TopAbs_SOLID); solid.More(); solid.Next())
                out.emplace_back(solid.Current(), feature->FColour);
            // Walls cut into it earlier do not show through.
            for (TopExp_Explorer f(body->Shape(), TopAbs_FACE); f.More(); f.Next())
                colours[static_cast<size_t>(faces.FindIndex(f.Current()) - 1)] = vxNoColour;
        } else if (feature->FWalls) {
            const TWallFinder walls(*feature->FWalls);
            for (int k = 1; k <= faces.Extent(); ++k)
                if (walls.IsWall(TopoDS::Face(faces(k))))
                    colours[static_cast<size_t>(k - 1)] = feature->FColour;
        }
    }
    for (int k = 1; k <= faces.Extent(); ++k)
        if (colours[static_cast<size_t>(k - 1)] != vxNoColour)
            out.emplace_back(faces(k), colours[static_cast<size_t>(k - 1)]);
    return out;
}

void TVxPart::WriteFile(const std::string& path) {
    // Writes the combined shape with the part colour and the per-solid and per-face colours. The
    // result is handed to the root so that placing this file later in the session reuses it.
    auto written = WriteStepPart(path, FName, Shape(), FColour, OwnColours());
    // Placing the file later in this session needs no reading.
    if (auto root = Owner()) root->Remember(written);
}

// ---------------------------------------------------------------------------
std::shared_ptr<IVXFaces> TVxBody::Faces() {
    LivePart(FPart);
    // The returned collection holds the body strongly, through shared_from_this.
    return std::make_shared<TVxFaces>(shared_from_this());
}

double TVxBody::Volume() {
    return ShapeVolume(FShape);
}

void TVxBody::SetShape(const TopoDS_Shape& shape) {
    // Each new shape invalidates the face map, so the next FaceMap call renumbers the faces from
    // scratch.
    FShape = shape;
    FFacesValid = false;
    FFaceMap.Clear();
}

const TopTools_IndexedMapOfShape& TVxBody::FaceMap() {
    // Built lazily and cached until the next SetShape.
    if (!FFacesValid) {
        FFaceMap.Clear();
        TopExp::MapShapes(FShape, TopAbs_FACE, FFaceMap);
        FFacesValid = true;
    }
    return FFaceMap;
}

std::shared_ptr<IVXSurface> TVxFace::Surface() {
    LivePart(FPart);
    // A face with no underlying surface gives null.
    if (BRep_Tool::Surface(FFace).IsNull()) return nullptr;
    return std::make_shared<TVxSurface>(FFace);
}

bool TVxFace::IsReversed() {
    LivePart(FPart);
    return FFace.Orientation() == TopAbs_REVERSED;
}

std::shared_ptr<IVXPlane> TVxDesignPlane::Plane() {
    LivePart(FPart);
    return std::make_shared<TVxPlane>(F);
}

// ---------------------------------------------------------------------------
void TVxSketch::CheckAlive() const {
    LivePart(FPart);
}

std::shared_ptr<IVXFigures> TVxSketch::Figures() {
    CheckAlive();
    // The sketch itself serves as its own figures collection.
    return shared_from_this();
}

bool TVxSketch::IsClosed() {
    CheckAlive();
    return vx2d::IsClosed(FFigures.Segs(), vx2d::kChainTolerance);
}

void TVxSketch::BeginEdit() {
    CheckAlive();
    // Edits nest: two BeginEdit calls need two EndEdit calls before a feature can use the sketch.
    ++FEditDepth;
}

void TVxSketch::EndEdit() {
    CheckAlive();
    // An EndEdit without a matching BeginEdit fails instead of letting the depth go negative.
    if (FEditDepth == 0) Fail("EndEdit without BeginEdit on sketch " + FName);
    --FEditDepth;
}

std::shared_ptr<IVXSketchAnalysis> TVxSketch::Analyse(bool CheckEnds, bool CheckLoops, int,
                                                      bool CheckIntersections, bool CheckOverlaps,
                                                      bool CheckDegenerate, double Tolerance) {
    // A tolerance of 0 selects the chain tolerance; a negative or non-finite one fails. The full
    // analysis always runs, and each category whose check is off is then reported as zero. The
    // integer options are ignored.
    CheckAlive();
    if (!std::isfinite(Tolerance) || Tolerance < 0) Fail("Invalid tolerance for the sketch analysis");
    const double tol = Tolerance > 0 ? Tolerance : vx2d::kChainTolerance;
    vx2d::AnalysisCounts counts = vx2d::Analyse(FFigures.Segs(), tol);
    if (!CheckEnds) counts.DisjointEnds = 0;
    if (!CheckLoops) counts.OpenLoops = 0;
    if (!CheckIntersections) counts.Intersections = 0;
    if (!CheckOverlaps) counts.Overlaps = 0;
    if (!CheckDegenerate) counts.Degenerate = 0;
    return std::make_shared<TVxSketchAnalysis>(counts);
}

std::shared_ptr<IVXFigure> TVxSketch::AddLine(double X1, double Y1, double X2, double Y2) {
    CheckAlive();
    CheckCoordinates({X1, Y1, X2, Y2});
    FFigures.AddLine({X1, Y1}, {X2, Y2});
    return std::make_shared<TVxFigure>("Line");
}

std::shared_ptr<IVXFigure> TVxSketch::AddCircle(double XC, double YC, const Variant& Radius) {
    CheckAlive();
    double r;
    try {
        // A radius that cannot be converted to a number fails with the conversion's message.
        r = Radius.AsDouble();
    } catch (const EOleError& e) {
        Fail("Invalid radius: " + e.Message());
    }
    CheckCoordinates({XC, YC, r});
    // Negative radii fail here, while a zero radius passes these checks.
    if (r < 0) Fail("Invalid radius: negative");
    FFigures.AddCircle({XC, YC}, r);
    return std::make_shared<TVxFigure>("Circle");
}

std::shared_ptr<IVXFigure> TVxSketch::AddArc(double XC, double YC, double XS, double YS, double XE,
                                             double YE) {
    CheckAlive();
    CheckCoordinates({XC, YC, XS, YS, XE, YE});
    // The arc is given by its centre, start point and end point; all six coordinates are checked
    // first.
    FFigures.AddArc({XC, YC}, {XS, YS}, {XE, YE});
    return std::make_shared<TVxFigure>("Arc");
}

std::shared_ptr<IVXFigure> TVxSketch::AddRectangle(double X1, double Y1, double X2, double Y2) {
    CheckAlive();
    CheckCoordinates({X1, Y1, X2, Y2});
    FFigures.AddRectangle({X1, Y1}, {X2, Y2});
    return std::make_shared<TVxFigure>("Rectangle");
}

} // namespace vornix
