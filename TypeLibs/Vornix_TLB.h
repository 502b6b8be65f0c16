// The Vornix automation interface: the interfaces of Vornix's type library
// that the import drives, as abstract classes held by std::shared_ptr (the
// reference count). A nil interface is an empty pointer.
//
// - Asking an object for another interface is Supports<IVXSomething>(obj),
//   which gives an empty pointer when the object does not support it.
// - A failing call raises EOleException (TypeLibs/OleExceptions.h).
// - Lengths are centimetres, angles radians.
// - Properties are member functions of the property's name: the getter takes
//   no argument, the setter takes the new value (Colour() / Colour(value)).
#pragma once

#include "TypeLibs/OleExceptions.h"
#include "TypeLibs/Variant.h"

#include <cstdint>
#include <memory>
#include <string>

// The root of every automation interface. Interfaces inherit it virtually, so
// one object may support several interfaces and still be one IDispatch.
class IDispatch {
  public:
    virtual ~IDispatch() = default;
};

using IDispatchPtr = std::shared_ptr<IDispatch>;

// An object that forwards every call to another one (a decorator, such as the
// tests' fault injector); Inner gives the object it forwards to.
class IDelegatingDispatch : public virtual IDispatch {
  public:
    virtual IDispatchPtr Inner() = 0;
};

// Asks an object for another interface; empty when it does not support it.
template <class T, class U> std::shared_ptr<T> Supports(const std::shared_ptr<U>& object) {
    return std::dynamic_pointer_cast<T>(object);
}

// The same, in the form "if (Supports(obj, out))".
template <class T, class U> bool Supports(const std::shared_ptr<U>& object, std::shared_ptr<T>& out) {
    out = std::dynamic_pointer_cast<T>(object);
    return out != nullptr;
}

class IVXRoot;
class IVXSessions;
class IVXSession;
class IVXAssemblySession;
class IVXPartModel;
class IVXPartDesign;
class IVXAssemblyModel;
class IVXDesignPlanes;
class IVXDesignPlane;
class IVXPlane;
class IVXSketches;
class IVXSketch;
class IVXFigures;
class IVXFigure;
class IVXSketchAnalysis;
class IVXAnalysisItems;
class IVXFeatures;
class IVXFeature;
class IVXBodies;
class IVXBody;
class IVXFaces;
class IVXFace;
class IVXSurface;
class IVXPoint;
class IVXVector;
class IVXGeometryFactory;
class IVXTransformation;
class IVXOccurrence;
class IVXOccurrences;

// Extent of an extrusion (AddBoss / AddCut).
constexpr int vxExtentToDepth = 0;    // to the given depth
constexpr int vxExtentThroughAll = 4; // through every body

// Colour value meaning "no colour of its own" (Colour(-1)).
constexpr int vxNoColour = -1;

// ---------------------------------------------------------------------------
// The automation hook: the object the connection binds; Root gives the CAD's
// root object, to be asked for IVXRoot.
class IAutomationHook : public virtual IDispatch {
  public:
    virtual IDispatchPtr Root() = 0;
};

class IVXRoot : public virtual IDispatch {
  public:
    // An empty part document named Name. Options 0. May give nil.
    virtual std::shared_ptr<IVXPartModel> NewPart(const std::string& Name, int Options) = 0;
    // An empty assembly document named Name.
    virtual std::shared_ptr<IVXAssemblyModel> NewAssembly(const std::string& Name) = 0;
    // Readiness probe: any interface; raises EOleException when Vornix is not ready.
    virtual IDispatchPtr Probe() = 0;
    // The open documents (parts and assemblies), oldest first.
    virtual std::shared_ptr<IVXSessions> Sessions() = 0;
};

class IVXSessions : public virtual IDispatch {
  public:
    virtual int Count() = 0;
    // Item(Integer variant index) gives a document; ask it for IVXSession,
    // IVXPartModel, IVXAssemblyModel or IVXAssemblySession.
    virtual IDispatchPtr Item(const Variant& Index) = 0;
};

// A document session: saving, closing, its geometry factory. Parts and
// assemblies support it.
class IVXSession : public virtual IDispatch {
  public:
    virtual std::string Name() = 0;
    // Writes Folder + Name + ".VX_PRT" (part) or ".VX_ASM" (assembly) as a
    // STEP AP214 file in centimetres; the document stays open. The folder
    // must exist; a trailing delimiter is optional.
    virtual void SaveAs(const Variant& Folder, const std::string& Name) = 0;
    // SaveAs into Folder under the document's own name.
    virtual void SaveToFolder(const std::string& Folder) = 0;
    // Closes the document (Save False: without saving). Later calls on it fail.
    virtual void Close(bool Save) = 0;
    virtual std::shared_ptr<IVXGeometryFactory> GeometryFactory() = 0;
    // The full name of the file last saved or loaded ("" before the first save).
    virtual std::string FullName() = 0;
};

class IVXAssemblySession : public virtual IVXSession {};

// ---------------------------------------------------------------------------
// Parts. A part object also supports IVXPartDesign and IVXSession.
class IVXPartModel : public virtual IDispatch {
  public:
    virtual int Colour() = 0;
    virtual void Colour(int Value) = 0; // TColor value ($00BBGGRR); -1: none
    virtual std::shared_ptr<IVXSketches> Sketches() = 0;
    virtual std::shared_ptr<IVXFeatures> Features() = 0;
    virtual std::shared_ptr<IVXBodies> Bodies() = 0;
};

class IVXPartDesign : public virtual IDispatch {
  public:
    // The XY, YZ and ZX planes, in this order.
    virtual std::shared_ptr<IVXDesignPlanes> DesignPlanes() = 0;
};

class IVXDesignPlanes : public virtual IDispatch {
  public:
    virtual int Count() = 0;
    // Item(Integer variant index, 0-based); ask it for IVXDesignPlane.
    virtual IDispatchPtr Item(const Variant& Index) = 0;
};

class IVXDesignPlane : public virtual IDispatch {
  public:
    virtual std::string Name() = 0;
    virtual std::shared_ptr<IVXPlane> Plane() = 0;
};

class IVXPlane : public virtual IDispatch {
  public:
    virtual std::shared_ptr<IVXVector> Normal() = 0;
    virtual std::shared_ptr<IVXPoint> Origin() = 0;
};

// ---------------------------------------------------------------------------
// Sketches.
class IVXSketches : public virtual IDispatch {
  public:
    // A new sketch on a design plane (IVXDesignPlane) or a planar face
    // (IVXFace). On a face the sketch's x runs along the world X axis when
    // the face looks up (+Z) and along world -X when it looks down; its y is
    // the world Y then. Options 0.
    virtual std::shared_ptr<IVXSketch> Add(int Options, const IDispatchPtr& PlaneOrFace,
                                           const std::string& Name) = 0;
    virtual int Count() = 0;
    virtual std::shared_ptr<IVXSketch> Item(const Variant& Index) = 0;
};

class IVXSketch : public virtual IDispatch {
  public:
    virtual std::string Name() = 0;
    virtual std::shared_ptr<IVXFigures> Figures() = 0;
    // True when the sketch holds figures and every profile in it is closed.
    virtual bool IsClosed() = 0;
    virtual void BeginEdit() = 0;
    virtual void EndEdit() = 0;
    // The analysis of the sketch: ends meet when within Tolerance. The
    // Boolean and integer arguments choose what to look for; the import
    // passes (True, True, -1, True, True, True, tolerance). May give nil.
    virtual std::shared_ptr<IVXSketchAnalysis> Analyse(bool CheckEnds, bool CheckLoops, int Options,
                                                       bool CheckIntersections, bool CheckOverlaps,
                                                       bool CheckDegenerate, double Tolerance) = 0;
};

class IVXFigures : public virtual IDispatch {
  public:
    virtual std::shared_ptr<IVXFigure> AddLine(double X1, double Y1, double X2, double Y2) = 0;
    virtual std::shared_ptr<IVXFigure> AddCircle(double XC, double YC, const Variant& Radius) = 0;
    // Counter-clockwise from (XS, YS) to (XE, YE) about (XC, YC).
    virtual std::shared_ptr<IVXFigure> AddArc(double XC, double YC, double XS, double YS, double XE,
                                              double YE) = 0;
    // Axis-aligned, by two opposite corners.
    virtual std::shared_ptr<IVXFigure> AddRectangle(double X1, double Y1, double X2, double Y2) = 0;
    virtual int Count() = 0;
};

class IVXFigure : public virtual IDispatch {
  public:
    // "Line", "Arc", "Circle" or "Rectangle".
    virtual std::string Kind() = 0;
};

class IVXSketchAnalysis : public virtual IDispatch {
  public:
    virtual std::shared_ptr<IVXAnalysisItems> DisjointEnds() = 0;
    virtual std::shared_ptr<IVXAnalysisItems> OpenLoops() = 0;
    virtual std::shared_ptr<IVXAnalysisItems> Overlaps() = 0;
    virtual std::shared_ptr<IVXAnalysisItems> Intersections() = 0;
    virtual std::shared_ptr<IVXAnalysisItems> DegenerateFigures() = 0;
};

class IVXAnalysisItems : public virtual IDispatch {
  public:
    virtual int Count() = 0;
};

// ---------------------------------------------------------------------------
// Features.
class IVXFeatures : public virtual IDispatch {
  public:
    // Boss: Depth a Double, Extent vxExtentToDepth; the sketch's closed
    // regions are extruded along the sketch's normal (against it when
    // Reverse) and added as a new body. Gives the feature (Failed when the
    // sketch has no closed region), or nil.
    virtual std::shared_ptr<IVXFeature>
    AddBoss(const std::shared_ptr<IVXSketch>& Sketch, const Variant& Depth, int Extent, int64_t Reserved1,
            int64_t Reserved2, double Draft, int DraftOptions, int64_t Reserved3, int64_t Reserved4,
            bool Reverse, const Variant& Direction2, bool Merge, const std::string& Name, int64_t Reserved5,
            int64_t Reserved6) = 0;
    // Cut: Depth Integer 1, Extent vxExtentThroughAll, Reverse True; the
    // sketch's closed regions are subtracted through every body in one
    // operation. Gives the feature (Failed when nothing could be cut), or nil.
    virtual std::shared_ptr<IVXFeature> AddCut(const std::shared_ptr<IVXSketch>& Sketch, const Variant& Depth,
                                               int Extent, int64_t Reserved1, int64_t Reserved2, double Draft,
                                               int DraftOptions, int64_t Reserved3, int64_t Reserved4,
                                               bool Reverse, const Variant& Direction2, bool Merge,
                                               const std::string& Name, int64_t Reserved5,
                                               int64_t Reserved6) = 0;
    virtual int Count() = 0;
    virtual std::shared_ptr<IVXFeature> Item(const Variant& Index) = 0;
};

class IVXFeature : public virtual IDispatch {
  public:
    virtual std::string Name() = 0;
    virtual bool Failed() = 0;
    // The colour of the faces the feature made (a boss: its body's; a cut:
    // its walls), written over the part's own colour; a colour given to the
    // part's occurrence in an assembly replaces the part's own colour only.
    // TColor value ($00BBGGRR); -1: none.
    virtual int Colour() = 0;
    virtual void Colour(int Value) = 0;
};

// ---------------------------------------------------------------------------
// Bodies, faces, surfaces.
class IVXBodies : public virtual IDispatch {
  public:
    virtual int Count() = 0;
    virtual std::shared_ptr<IVXBody> Item(int Index) = 0; // 0-based
};

class IVXBody : public virtual IDispatch {
  public:
    virtual std::shared_ptr<IVXFaces> Faces() = 0;
    virtual double Volume() = 0;
};

class IVXFaces : public virtual IDispatch {
  public:
    virtual int Count() = 0;
    // Item(Integer index, 0-based); ask it for IVXFace.
    virtual IDispatchPtr Item(int Index) = 0;
};

class IVXFace : public virtual IDispatch {
  public:
    virtual std::shared_ptr<IVXSurface> Surface() = 0;
    // True when the face's outward normal is opposite its surface's normal.
    virtual bool IsReversed() = 0;
};

class IVXSurface : public virtual IDispatch {
  public:
    // The surface point at normalised parameters (U, V) in [0, 1] of the
    // face's parameter range.
    virtual std::shared_ptr<IVXPoint> PointAt(double U, double V) = 0;
    // The surface's unit normal at (near) the point (not corrected for the
    // face's orientation: see IVXFace::IsReversed).
    virtual std::shared_ptr<IVXVector> NormalAt(const std::shared_ptr<IVXPoint>& Point) = 0;
};

class IVXPoint : public virtual IDispatch {
  public:
    virtual double X() = 0;
    virtual double Y() = 0;
    virtual double Z() = 0;
};

class IVXVector : public virtual IDispatch {
  public:
    virtual double X() = 0;
    virtual double Y() = 0;
    virtual double Z() = 0;
};

// ---------------------------------------------------------------------------
// Geometry factory and transformations.
class IVXGeometryFactory : public virtual IDispatch {
  public:
    virtual std::shared_ptr<IVXPoint> CreatePoint(double X, double Y, double Z) = 0;
    virtual std::shared_ptr<IVXVector> CreateVector(double X, double Y, double Z) = 0;
    // Rotation by Angle radians about the axis through Point along Axis.
    virtual std::shared_ptr<IVXTransformation> CreateRotation(const std::shared_ptr<IVXVector>& Axis,
                                                              const std::shared_ptr<IVXPoint>& Point,
                                                              double Angle) = 0;
    virtual std::shared_ptr<IVXTransformation> CreateTranslation(double DX, double DY, double DZ) = 0;
};

class IVXTransformation : public virtual IDispatch {
  public:
    // The rigid motion as a 3x4 matrix, row-major: world = M * (x, y, z, 1).
    virtual double Value(int Row, int Column) = 0;
};

// ---------------------------------------------------------------------------
// Assemblies. An assembly object also supports IVXSession and IVXAssemblySession.
class IVXAssemblyModel : public virtual IDispatch {
  public:
    virtual std::shared_ptr<IVXOccurrence> RootOccurrence() = 0;
};

class IVXOccurrence : public virtual IDispatch {
  public:
    virtual std::string Name() = 0;
    virtual int Colour() = 0;
    virtual void Colour(int Value) = 0; // TColor value ($00BBGGRR); -1: none (the part's own)
    virtual bool Anchored() = 0;
    virtual void Anchored(bool Value) = 0;
    virtual std::shared_ptr<IVXOccurrences> Occurrences() = 0;
    // Applies T after the current placement: placement := T * placement.
    virtual void ApplyTransformation(const std::shared_ptr<IVXTransformation>& T) = 0;
    // The current placement.
    virtual std::shared_ptr<IVXTransformation> Transformation() = 0;
    // The part or assembly file the occurrence shows ("" for the root).
    virtual std::string FileName() = 0;
};

class IVXOccurrences : public virtual IDispatch {
  public:
    // Loads the part or assembly file Path (any STEP file named .VX_PRT or
    // .VX_ASM) as a new occurrence placed by Placement (nil: identity). An
    // Empty path, a missing or unreadable file raise EOleException.
    virtual std::shared_ptr<IVXOccurrence> Add(const Variant& Path,
                                               const std::shared_ptr<IVXTransformation>& Placement) = 0;
    virtual int Count() = 0;
    virtual std::shared_ptr<IVXOccurrence> Item(int Index) = 0; // 0-based
};
