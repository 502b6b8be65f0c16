// The stand-in's objects: the OpenCASCADE implementation of the Vornix
// automation interfaces. Internal to vornix/; callers use TypeLibs/Vornix_TLB.h.
#pragma once

#include "TypeLibs/Vornix_TLB.h"
#include "vornix/Sketch2D.h"

#include <gp_Ax3.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vornix {

[[noreturn]] void Fail(const std::string& message);

// Items[Index] of a collection; outside it, fails with "<What> index out of
// range: <Index>".
template <class T> const T& ItemAt(const std::vector<T>& Items, int Index, const char* What) {
    if (Index < 0 || Index >= static_cast<int>(Items.size()))
        Fail(std::string(What) + " index out of range: " + std::to_string(Index));
    return Items[static_cast<size_t>(Index)];
}

// A right-handed frame of a sketch or a prism: origin, x, y and normal.
struct Frame {
    gp_Pnt O;
    gp_Dir X{1, 0, 0}, Y{0, 1, 0}, N{0, 0, 1};
    gp_Pnt ToWorld(double u, double v, double h = 0) const;
    vx2d::Pt ToLocal(const gp_Pnt& p) const;
    double Height(const gp_Pnt& p) const;
    gp_Ax3 Ax3() const { return gp_Ax3(O, N, X); }
};

// The frame of a sketch on a planar face: normal the face's outward normal,
// x along world X (world -X when the face looks down), origin the world
// origin projected onto the face.
Frame FrameOnFace(const TopoDS_Face& face);

// The 2-D description of a body that is a prism: regions of the frame's
// plane extruded from height H0 to H1 along the frame's normal.
struct Prism {
    Frame F;
    std::vector<vx2d::Seg> Segs;
    std::vector<vx2d::Loop> Loops;
    std::vector<vx2d::Region> Regions;
    double H0 = 0, H1 = 0;
};

// Builds the planar faces of regions (in the frame's plane at height h).
std::vector<TopoDS_Face> MakeFaces(const Frame& f, const std::vector<vx2d::Seg>& segs,
                                   const std::vector<vx2d::Loop>& loops,
                                   const std::vector<vx2d::Region>& regions, double h);
// The solid(s) of a prism; a null shape when it has no region.
TopoDS_Shape MakePrismShape(const Prism& prism);
// The solid of one region of a prism built face by face; raises
// Standard_Failure when a piece has no length.
TopoDS_Shape BuildRegionSolid(const Prism& prism, const vx2d::Region& region);

// Cuts the regions of cutSegs (in the frame cut) through all of the prism in
// direction sign (+1 along cut.N, -1 against) on its 2-D profile. Gives
// false when the profile route does not apply (the caller then cuts in 3-D);
// 'changed' tells whether anything was removed.
bool CutPrismIn2D(Prism& prism, const Frame& cut, const std::vector<vx2d::Seg>& cutSegs,
                  const std::vector<vx2d::Loop>& cutLoops, const std::vector<vx2d::Region>& cutRegions,
                  int sign, bool& changed);

// Whether through-all cuts of prism bodies are worked out on the 2-D profile
// (on by default). Off, every cut is a 3-D Boolean operation; tests compare.
void EnableProfileCuts(bool enable);
bool ProfileCutsEnabled();
// How many body cuts were worked out on the 2-D profile so far.
int ProfileCutCount();
void CountProfileCut();

class TVxRoot;
class TVxPart;

// ---------------------------------------------------------------------------
class TVxPoint : public IVXPoint {
  public:
    explicit TVxPoint(const gp_Pnt& p) : P(p) {}
    double X() override { return P.X(); }
    double Y() override { return P.Y(); }
    double Z() override { return P.Z(); }
    gp_Pnt P;
    // Where the point came from PointAt: the surface parameters.
    bool HasUV = false;
    double U = 0, V = 0;
    const void* SurfaceKey = nullptr;
};

class TVxVector : public IVXVector {
  public:
    TVxVector(double x, double y, double z) : FX(x), FY(y), FZ(z) {}
    double X() override { return FX; }
    double Y() override { return FY; }
    double Z() override { return FZ; }
    double FX, FY, FZ;
};

class TVxTransformation : public IVXTransformation {
  public:
    explicit TVxTransformation(const gp_Trsf& t) : T(t) {}
    double Value(int Row, int Column) override;
    gp_Trsf T;
};

class TVxGeometryFactory : public IVXGeometryFactory {
  public:
    std::shared_ptr<IVXPoint> CreatePoint(double X, double Y, double Z) override;
    std::shared_ptr<IVXVector> CreateVector(double X, double Y, double Z) override;
    std::shared_ptr<IVXTransformation> CreateRotation(const std::shared_ptr<IVXVector>& Axis,
                                                      const std::shared_ptr<IVXPoint>& Point,
                                                      double Angle) override;
    std::shared_ptr<IVXTransformation> CreateTranslation(double DX, double DY, double DZ) override;
};

// ---------------------------------------------------------------------------
// Documents.
class TVxDocument : public virtual IVXSession {
  public:
    TVxDocument(std::weak_ptr<TVxRoot> root, std::string name, std::string ext)
        : FRoot(std::move(root)), FName(std::move(name)), FExt(std::move(ext)) {}
    std::string Name() override { return FName; }
    void SaveAs(const Variant& Folder, const std::string& Name) override;
    void SaveToFolder(const std::string& Folder) override;
    void Close(bool Save) override;
    std::shared_ptr<IVXGeometryFactory> GeometryFactory() override;
    std::string FullName() override { return FFullName; }

    bool IsClosed() const { return FClosed; }
    void CheckOpen() const;
    std::shared_ptr<TVxRoot> Owner() const { return FRoot.lock(); }

  protected:
    virtual void WriteFile(const std::string& path) = 0;
    std::weak_ptr<TVxRoot> FRoot;
    std::string FName;
    std::string FExt;
    std::string FFullName;
    bool FClosed = false;
};

class TVxBody;
class TVxSketch;
class TVxFeature;

class TVxPart : public TVxDocument,
                public IVXPartModel,
                public IVXPartDesign,
                public std::enable_shared_from_this<TVxPart> {
  public:
    TVxPart(std::weak_ptr<TVxRoot> root, std::string name)
        : TVxDocument(std::move(root), std::move(name), ".VX_PRT") {}
    int Colour() override;
    void Colour(int Value) override;
    std::shared_ptr<IVXSketches> Sketches() override;
    std::shared_ptr<IVXFeatures> Features() override;
    std::shared_ptr<IVXBodies> Bodies() override;
    std::shared_ptr<IVXDesignPlanes> DesignPlanes() override;

    // The whole part: every body's solid in one compound (null when empty).
    TopoDS_Shape Shape() const;
    // The colours its features give its solids (a boss's body) and faces (a
    // cut's walls), the later feature's over the earlier's.
    std::vector<std::pair<TopoDS_Shape, int>> OwnColours() const;

    int FColour = vxNoColour;
    std::vector<std::shared_ptr<TVxBody>> FBodies;
    std::vector<std::shared_ptr<TVxSketch>> FSketches;
    std::vector<std::shared_ptr<TVxFeature>> FFeatures;

  protected:
    void WriteFile(const std::string& path) override;
};

class TVxBody : public IVXBody, public std::enable_shared_from_this<TVxBody> {
  public:
    std::shared_ptr<IVXFaces> Faces() override;
    double Volume() override;
    void SetShape(const TopoDS_Shape& shape);
    const TopoDS_Shape& Shape() const { return FShape; }
    const TopTools_IndexedMapOfShape& FaceMap();

    std::optional<Prism> FPrism; // set while the body is a prism
    std::weak_ptr<TVxPart> FPart;

  private:
    TopoDS_Shape FShape;
    TopTools_IndexedMapOfShape FFaceMap;
    bool FFacesValid = false;
};

class TVxFace : public IVXFace {
  public:
    TVxFace(TopoDS_Face face, std::weak_ptr<TVxPart> part) : FFace(std::move(face)), FPart(std::move(part)) {}
    std::shared_ptr<IVXSurface> Surface() override;
    bool IsReversed() override;
    TopoDS_Face FFace;
    std::weak_ptr<TVxPart> FPart;
};

class TVxDesignPlane : public IVXDesignPlane {
  public:
    TVxDesignPlane(std::string name, Frame f, std::weak_ptr<TVxPart> part)
        : FName(std::move(name)), F(f), FPart(std::move(part)) {}
    std::string Name() override { return FName; }
    std::shared_ptr<IVXPlane> Plane() override;
    std::string FName;
    Frame F;
    std::weak_ptr<TVxPart> FPart;
};

class TVxSketch : public IVXSketch, public IVXFigures, public std::enable_shared_from_this<TVxSketch> {
  public:
    TVxSketch(std::string name, Frame f, std::weak_ptr<TVxPart> part)
        : FName(std::move(name)), F(f), FPart(std::move(part)) {}
    // IVXSketch
    std::string Name() override { return FName; }
    std::shared_ptr<IVXFigures> Figures() override;
    bool IsClosed() override;
    void BeginEdit() override;
    void EndEdit() override;
    std::shared_ptr<IVXSketchAnalysis> Analyse(bool CheckEnds, bool CheckLoops, int Options,
                                               bool CheckIntersections, bool CheckOverlaps,
                                               bool CheckDegenerate, double Tolerance) override;
    // IVXFigures
    std::shared_ptr<IVXFigure> AddLine(double X1, double Y1, double X2, double Y2) override;
    std::shared_ptr<IVXFigure> AddCircle(double XC, double YC, const Variant& Radius) override;
    std::shared_ptr<IVXFigure> AddArc(double XC, double YC, double XS, double YS, double XE,
                                      double YE) override;
    std::shared_ptr<IVXFigure> AddRectangle(double X1, double Y1, double X2, double Y2) override;
    int Count() override { return FFigures.FigureCount(); }

    void CheckAlive() const;

    std::string FName;
    Frame F;
    std::weak_ptr<TVxPart> FPart;
    vx2d::FigureSet FFigures;
    int FEditDepth = 0;
};

// The walls a through-all cut made: the faces across its sketch's plane
// that stand on the outline of one of its profiles.
struct TCutWalls {
    Frame F;
    std::vector<vx2d::Seg> Segs;
};

class TVxFeature : public IVXFeature {
  public:
    TVxFeature(std::string name, bool failed, std::string reason)
        : FName(std::move(name)), FFailed(failed), FReason(std::move(reason)) {}
    std::string Name() override { return FName; }
    bool Failed() override { return FFailed; }
    int Colour() override { return FColour; }
    void Colour(int Value) override { FColour = Value < 0 ? vxNoColour : (Value & 0xFFFFFF); }
    std::string FName;
    bool FFailed;
    std::string FReason;
    int FColour = vxNoColour;
    std::weak_ptr<TVxBody> FBody;    // the body a boss added
    std::optional<TCutWalls> FWalls; // what a cut made
};

// ---------------------------------------------------------------------------
// Assemblies.
struct TLoadedFile; // a part or assembly file read for placing (VornixStep.h)

class TVxOccurrence;

class TVxAssembly : public TVxDocument,
                    public IVXAssemblyModel,
                    public IVXAssemblySession,
                    public std::enable_shared_from_this<TVxAssembly> {
  public:
    TVxAssembly(std::weak_ptr<TVxRoot> root, std::string name)
        : TVxDocument(std::move(root), std::move(name), ".VX_ASM") {}
    std::shared_ptr<IVXOccurrence> RootOccurrence() override;
    // Every placed occurrence under the root, in order.
    std::vector<std::shared_ptr<TVxOccurrence>> Placed();

    std::shared_ptr<TVxOccurrence> FRootOccurrence;

  protected:
    void WriteFile(const std::string& path) override;
};

class TVxOccurrence : public IVXOccurrence,
                      public IVXOccurrences,
                      public std::enable_shared_from_this<TVxOccurrence> {
  public:
    // IVXOccurrence
    std::string Name() override { return FName; }
    int Colour() override { return FColour; }
    void Colour(int Value) override;
    bool Anchored() override { return FAnchored; }
    void Anchored(bool Value) override;
    std::shared_ptr<IVXOccurrences> Occurrences() override;
    void ApplyTransformation(const std::shared_ptr<IVXTransformation>& T) override;
    std::shared_ptr<IVXTransformation> Transformation() override;
    std::string FileName() override;
    // IVXOccurrences (of the root occurrence)
    std::shared_ptr<IVXOccurrence> Add(const Variant& Path,
                                       const std::shared_ptr<IVXTransformation>& Placement) override;
    int Count() override { return static_cast<int>(FChildren.size()); }
    std::shared_ptr<IVXOccurrence> Item(int Index) override;

    void CheckAlive() const;

    std::string FName;
    int FColour = vxNoColour;
    bool FAnchored = false;
    gp_Trsf FPlacement;
    std::shared_ptr<TLoadedFile> FFile; // nil for the root
    std::weak_ptr<TVxAssembly> FAssembly;
    std::vector<std::shared_ptr<TVxOccurrence>> FChildren;
};

// ---------------------------------------------------------------------------
class TVxRoot : public IVXRoot, public IVXSessions, public std::enable_shared_from_this<TVxRoot> {
  public:
    std::shared_ptr<IVXPartModel> NewPart(const std::string& Name, int Options) override;
    std::shared_ptr<IVXAssemblyModel> NewAssembly(const std::string& Name) override;
    IDispatchPtr Probe() override;
    std::shared_ptr<IVXSessions> Sessions() override;
    int Count() override;
    IDispatchPtr Item(const Variant& Index) override;

    void Forget(const TVxDocument* doc);
    // Reads a part or assembly file, once per file and modification time.
    std::shared_ptr<TLoadedFile> Load(const std::string& path);
    // A file this session has just written, as Load would read it.
    void Remember(const std::shared_ptr<TLoadedFile>& file);

  private:
    std::vector<std::shared_ptr<TVxDocument>> FDocuments;
    std::map<std::string, std::shared_ptr<TLoadedFile>> FLoaded;
};

class TVxHook : public IAutomationHook {
  public:
    IDispatchPtr Root() override;

  private:
    std::shared_ptr<TVxRoot> FRoot;
};

// The stand-in object behind an interface pointer, seeing through decorators
// (IDelegatingDispatch); nil when it is not one of ours.
template <class T> std::shared_ptr<T> Unwrap(IDispatchPtr object) {
    for (int depth = 0; object && depth < 16; ++depth) {
        if (auto mine = std::dynamic_pointer_cast<T>(object)) return mine;
        auto delegating = std::dynamic_pointer_cast<IDelegatingDispatch>(object);
        if (!delegating) break;
        object = delegating->Inner();
    }
    return nullptr;
}

} // namespace vornix
