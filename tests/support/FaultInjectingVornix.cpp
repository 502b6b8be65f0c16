/*
 * Decorators wrap the Vornix automation interfaces so that each gated member first asks the shared
 * TFaultInjector, through Gate, whether to go through, give nil, give a failed feature or raise.
 * Each decorator holds the inner object and the injector. Members that return further automation
 * objects pass them through W, and so through WrapAs, which spreads the wrapping down the object
 * graph as the building code walks it. WrapAs picks a decorator at compile time from the static
 * type. WrapDispatch picks one at run time by dynamic cast, for IDispatchPtr results and for part
 * and assembly models. An object that is already a decorator is recognised by IDelegatingDispatch
 * and returned unchanged.
 */
#include "tests/support/FaultInjectingVornix.h"

namespace {

using F = std::shared_ptr<TFaultInjector>;
using G = TFaultInjector::TGate;

// Declared ahead because W in the decorators calls it, while its definition needs every decorator
// class to be complete.
template <class T> std::shared_ptr<T> WrapAs(const std::shared_ptr<T>& inner, const F& faults);

// The common part of every decorator: the injector and the decorated object.
template <class T> class Deco : public virtual IDelegatingDispatch {
  public:
    Deco(std::shared_ptr<T> inner, F faults) : In(std::move(inner)), Faults(std::move(faults)) {}
    // Hands out the undecorated object, so code given a decorated object back as an argument can
    // reach the object underneath.
    IDispatchPtr Inner() override { return std::dynamic_pointer_cast<IDispatch>(In); }

  protected:
    // Each Gate call bumps the injector's count for that name whether or not a rule fires, so
    // Calls also counts calls that failed or raised.
    G Gate(const char* call) { return Faults->Gate(call); }
    // Returned objects get the same injector, so rules also apply to objects reached from this
    // one.
    template <class U> std::shared_ptr<U> W(const std::shared_ptr<U>& p) { return WrapAs<U>(p, Faults); }
    std::shared_ptr<T> In;
    F Faults;
};

class FeatureW : public Deco<IVXFeature>, public IVXFeature {
  public:
    using Deco::Deco;
    // Name is not gated and always goes to the inner feature.
    std::string Name() override { return In->Name(); }
    bool Failed() override {
        // ReportFailed makes Failed give true and ReturnNil makes it give false, in both cases
        // without asking the inner feature; a Throw rule has already raised inside Gate.
        const G g = Gate("IVXFeature.Failed");
        if (g == G::Failed) return true;
        if (g == G::Nil) return false;
        return In->Failed();
    }
    int Colour() override { return In->Colour(); }
    void Colour(int Value) override { In->Colour(Value); }
};

// A feature the injector reports as failed, without touching the model.
class FailedFeature : public IVXFeature {
  public:
    // Holds only the name given to AddBoss or AddCut and never touches a model; its colour reads
    // vxNoColour and setting it does nothing.
    explicit FailedFeature(std::string name) : FName(std::move(name)) {}
    std::string Name() override { return FName; }
    bool Failed() override { return true; }
    int Colour() override { return vxNoColour; }
    void Colour(int) override {}
    std::string FName;
};

class FiguresW : public Deco<IVXFigures>, public IVXFigures {
  public:
    using Deco::Deco;
    std::shared_ptr<IVXFigure> AddLine(double a, double b, double c, double d) override {
        // Both the Nil and the Failed gate give nullptr here; a figure that passes comes back
        // undecorated.
        if (Gate("IVXFigures.AddLine") != G::Pass) return nullptr;
        return In->AddLine(a, b, c, d);
    }
    std::shared_ptr<IVXFigure> AddCircle(double x, double y, const Variant& r) override {
        if (Gate("IVXFigures.AddCircle") != G::Pass) return nullptr;
        return In->AddCircle(x, y, r);
    }
    std::shared_ptr<IVXFigure> AddArc(double xc, double yc, double xs, double ys, double xe,
                                      double ye) override {
        if (Gate("IVXFigures.AddArc") != G::Pass) return nullptr;
        return In->AddArc(xc, yc, xs, ys, xe, ye);
    }
    std::shared_ptr<IVXFigure> AddRectangle(double a, double b, double c, double d) override {
        if (Gate("IVXFigures.AddRectangle") != G::Pass) return nullptr;
        return In->AddRectangle(a, b, c, d);
    }
    // Any gate other than Pass makes Count give 0.
    int Count() override { return Gate("IVXFigures.Count") != G::Pass ? 0 : In->Count(); }
};

class SketchW : public Deco<IVXSketch>, public IVXSketch {
  public:
    using Deco::Deco;
    // A blocked Name gives the empty string.
    std::string Name() override { return Gate("IVXSketch.Name") != G::Pass ? std::string() : In->Name(); }
    std::shared_ptr<IVXFigures> Figures() override {
        if (Gate("IVXSketch.Figures") != G::Pass) return nullptr;
        // The figures collection is wrapped, so rules on IVXFigures members reach every sketch
        // obtained this way.
        return W(In->Figures());
    }
    bool IsClosed() override { return Gate("IVXSketch.IsClosed") != G::Pass ? false : In->IsClosed(); }
    void BeginEdit() override {
        // A blocked BeginEdit or EndEdit is skipped silently; each one is gated on its own, so
        // blocking one does not block the other.
        if (Gate("IVXSketch.BeginEdit") == G::Pass) In->BeginEdit();
    }
    void EndEdit() override {
        if (Gate("IVXSketch.EndEdit") == G::Pass) In->EndEdit();
    }
    std::shared_ptr<IVXSketchAnalysis> Analyse(bool a, bool b, int c, bool d, bool e, bool f,
                                               double t) override {
        if (Gate("IVXSketch.Analyse") != G::Pass) return nullptr;
        // The analysis result is not decorated.
        return In->Analyse(a, b, c, d, e, f, t);
    }
};

class SketchesW : public Deco<IVXSketches>, public IVXSketches {
  public:
    using Deco::Deco;
    std::shared_ptr<IVXSketch> Add(int o, const IDispatchPtr& on, const std::string& name) override {
        if (Gate("IVXSketches.Add") != G::Pass) return nullptr;
        // The new sketch is wrapped; a nullptr from the inner call stays nullptr through WrapAs.
        return W(In->Add(o, on, name));
    }
    int Count() override { return Gate("IVXSketches.Count") != G::Pass ? 0 : In->Count(); }
    std::shared_ptr<IVXSketch> Item(const Variant& i) override {
        if (Gate("IVXSketches.Item") != G::Pass) return nullptr;
        return W(In->Item(i));
    }
};

class FeaturesW : public Deco<IVXFeatures>, public IVXFeatures {
  public:
    using Deco::Deco;
    std::shared_ptr<IVXFeature> AddBoss(const std::shared_ptr<IVXSketch>& s, const Variant& d, int e,
                                        int64_t r1, int64_t r2, double dr, int dro, int64_t r3, int64_t r4,
                                        bool rev, const Variant& d2, bool m, const std::string& n, int64_t r5,
                                        int64_t r6) override {
        // Three outcomes: ReturnNil gives no feature, ReportFailed gives a FailedFeature named n
        // that never reached the model, and only a pass builds the boss and wraps the result.
        const G g = Gate("IVXFeatures.AddBoss");
        if (g == G::Nil) return nullptr;
        if (g == G::Failed) return std::make_shared<FailedFeature>(n);
        return W(In->AddBoss(s, d, e, r1, r2, dr, dro, r3, r4, rev, d2, m, n, r5, r6));
    }
    std::shared_ptr<IVXFeature> AddCut(const std::shared_ptr<IVXSketch>& s, const Variant& d, int e,
                                       int64_t r1, int64_t r2, double dr, int dro, int64_t r3, int64_t r4,
                                       bool rev, const Variant& d2, bool m, const std::string& n, int64_t r5,
                                       int64_t r6) override {
        // The same three-way gate as AddBoss, for cuts.
        const G g = Gate("IVXFeatures.AddCut");
        if (g == G::Nil) return nullptr;
        if (g == G::Failed) return std::make_shared<FailedFeature>(n);
        return W(In->AddCut(s, d, e, r1, r2, dr, dro, r3, r4, rev, d2, m, n, r5, r6));
    }
    int Count() override { return Gate("IVXFeatures.Count") != G::Pass ? 0 : In->Count(); }
    std::shared_ptr<IVXFeature> Item(const Variant& i) override {
        if (Gate("IVXFeatures.Item") != G::Pass) return nullptr;
        return W(In->Item(i));
    }
};

class SurfaceW : public Deco<IVXSurface>, public IVXSurface {
  public:
    using Deco::Deco;
    std::shared_ptr<IVXPoint> PointAt(double u, double v) override {
        if (Gate("IVXSurface.PointAt") != G::Pass) return nullptr;
        // Points and normals come back undecorated.
        return In->PointAt(u, v);
    }
    std::shared_ptr<IVXVector> NormalAt(const std::shared_ptr<IVXPoint>& p) override {
        if (Gate("IVXSurface.NormalAt") != G::Pass) return nullptr;
        return In->NormalAt(p);
    }
};

class FaceW : public Deco<IVXFace>, public IVXFace {
  public:
    using Deco::Deco;
    std::shared_ptr<IVXSurface> Surface() override {
        if (Gate("IVXFace.Surface") != G::Pass) return nullptr;
        // The surface is wrapped in a SurfaceW.
        return W(In->Surface());
    }
    bool IsReversed() override { return Gate("IVXFace.IsReversed") != G::Pass ? false : In->IsReversed(); }
};

class FacesW : public Deco<IVXFaces>, public IVXFaces {
  public:
    using Deco::Deco;
    int Count() override { return Gate("IVXFaces.Count") != G::Pass ? 0 : In->Count(); }
    IDispatchPtr Item(int i) override {
        if (Gate("IVXFaces.Item") != G::Pass) return nullptr;
        // Items arrive as IDispatchPtr, so the wrapping uses WrapDispatch's run-time casts, which
        // turn an IVXFace into a FaceW.
        return WrapDispatch(In->Item(i), Faults);
    }
};

class BodyW : public Deco<IVXBody>, public IVXBody {
  public:
    using Deco::Deco;
    std::shared_ptr<IVXFaces> Faces() override {
        if (Gate("IVXBody.Faces") != G::Pass) return nullptr;
        return W(In->Faces());
    }
    // A blocked Volume gives 0.0.
    double Volume() override { return Gate("IVXBody.Volume") != G::Pass ? 0.0 : In->Volume(); }
};

class BodiesW : public Deco<IVXBodies>, public IVXBodies {
  public:
    using Deco::Deco;
    int Count() override { return Gate("IVXBodies.Count") != G::Pass ? 0 : In->Count(); }
    std::shared_ptr<IVXBody> Item(int i) override {
        if (Gate("IVXBodies.Item") != G::Pass) return nullptr;
        return W(In->Item(i));
    }
};

class PlaneW : public Deco<IVXDesignPlane>, public IVXDesignPlane {
  public:
    using Deco::Deco;
    // Name is not gated; the IVXPlane from Plane comes back undecorated.
    std::string Name() override { return In->Name(); }
    std::shared_ptr<IVXPlane> Plane() override {
        if (Gate("IVXDesignPlane.Plane") != G::Pass) return nullptr;
        return In->Plane();
    }
};

class PlanesW : public Deco<IVXDesignPlanes>, public IVXDesignPlanes {
  public:
    using Deco::Deco;
    int Count() override { return Gate("IVXDesignPlanes.Count") != G::Pass ? 0 : In->Count(); }
    IDispatchPtr Item(const Variant& i) override {
        if (Gate("IVXDesignPlanes.Item") != G::Pass) return nullptr;
        // WrapDispatch turns a design plane item into a PlaneW.
        return WrapDispatch(In->Item(i), Faults);
    }
};

class FactoryW : public Deco<IVXGeometryFactory>, public IVXGeometryFactory {
  public:
    using Deco::Deco;
    std::shared_ptr<IVXPoint> CreatePoint(double x, double y, double z) override {
        if (Gate("IVXGeometryFactory.CreatePoint") != G::Pass) return nullptr;
        // Factory results are not decorated.
        return In->CreatePoint(x, y, z);
    }
    std::shared_ptr<IVXVector> CreateVector(double x, double y, double z) override {
        if (Gate("IVXGeometryFactory.CreateVector") != G::Pass) return nullptr;
        return In->CreateVector(x, y, z);
    }
    std::shared_ptr<IVXTransformation> CreateRotation(const std::shared_ptr<IVXVector>& a,
                                                      const std::shared_ptr<IVXPoint>& p,
                                                      double angle) override {
        if (Gate("IVXGeometryFactory.CreateRotation") != G::Pass) return nullptr;
        return In->CreateRotation(a, p, angle);
    }
    std::shared_ptr<IVXTransformation> CreateTranslation(double x, double y, double z) override {
        if (Gate("IVXGeometryFactory.CreateTranslation") != G::Pass) return nullptr;
        return In->CreateTranslation(x, y, z);
    }
};

// The session members, shared by the part and assembly decorators.
template <class T> class SessionPart : public Deco<T>, public virtual IVXSession {
  public:
    // Session is cast once from the inner object. It stays null when that object lacks IVXSession,
    // and then only the session members raise, through NeedSession.
    SessionPart(std::shared_ptr<T> inner, F faults)
        : Deco<T>(inner, faults), Session(std::dynamic_pointer_cast<IVXSession>(inner)) {}
    // Name and FullName are not gated but still need the session.
    std::string Name() override { return NeedSession()->Name(); }
    void SaveAs(const Variant& folder, const std::string& name) override {
        // The this-> is required because Gate, W and In belong to the dependent base Deco<T>. When
        // the gate blocks, the save is skipped silently.
        if (this->Gate("IVXSession.SaveAs") == G::Pass) NeedSession()->SaveAs(folder, name);
    }
    void SaveToFolder(const std::string& folder) override {
        if (this->Gate("IVXSession.SaveToFolder") == G::Pass) NeedSession()->SaveToFolder(folder);
    }
    void Close(bool save) override {
        if (this->Gate("IVXSession.Close") == G::Pass) NeedSession()->Close(save);
    }
    std::shared_ptr<IVXGeometryFactory> GeometryFactory() override {
        if (this->Gate("IVXSession.GeometryFactory") != G::Pass) return nullptr;
        // The factory is wrapped, so rules on IVXGeometryFactory members apply to it.
        return this->W(NeedSession()->GeometryFactory());
    }
    std::string FullName() override { return NeedSession()->FullName(); }

  protected:
    std::shared_ptr<IVXSession> NeedSession() {
        // Raises EOleException instead of dereferencing a null session.
        if (!Session) throw EOleException("No such interface supported");
        return Session;
    }
    std::shared_ptr<IVXSession> Session;
};

// One PartW object answers both as IVXPartModel and as IVXPartDesign.
class PartW : public SessionPart<IVXPartModel>, public IVXPartModel, public IVXPartDesign {
  public:
    using SessionPart::SessionPart;
    // The getter is ungated; only the setter is gated, as "IVXPartModel.Colour".
    int Colour() override { return In->Colour(); }
    void Colour(int value) override {
        if (Gate("IVXPartModel.Colour") == G::Pass) In->Colour(value);
    }
    std::shared_ptr<IVXSketches> Sketches() override {
        if (Gate("IVXPartModel.Sketches") != G::Pass) return nullptr;
        return W(In->Sketches());
    }
    std::shared_ptr<IVXFeatures> Features() override {
        if (Gate("IVXPartModel.Features") != G::Pass) return nullptr;
        return W(In->Features());
    }
    std::shared_ptr<IVXBodies> Bodies() override {
        if (Gate("IVXPartModel.Bodies") != G::Pass) return nullptr;
        return W(In->Bodies());
    }
    std::shared_ptr<IVXDesignPlanes> DesignPlanes() override {
        // The gate is counted and checked before the cast, so a DesignPlanes rule fires even on an
        // inner part with no IVXPartDesign; with no rule, such a part makes the call raise.
        if (Gate("IVXPartDesign.DesignPlanes") != G::Pass) return nullptr;
        auto design = std::dynamic_pointer_cast<IVXPartDesign>(In);
        if (!design) throw EOleException("No such interface supported");
        return W(design->DesignPlanes());
    }
};

class OccurrenceW : public Deco<IVXOccurrence>, public IVXOccurrence {
  public:
    using Deco::Deco;
    // Name, the Colour and Anchored getters, Transformation and FileName are not gated.
    std::string Name() override { return In->Name(); }
    int Colour() override { return In->Colour(); }
    void Colour(int value) override {
        if (Gate("IVXOccurrence.Colour") == G::Pass) In->Colour(value);
    }
    bool Anchored() override { return In->Anchored(); }
    void Anchored(bool value) override {
        if (Gate("IVXOccurrence.Anchored") == G::Pass) In->Anchored(value);
    }
    std::shared_ptr<IVXOccurrences> Occurrences() override {
        if (Gate("IVXOccurrence.Occurrences") != G::Pass) return nullptr;
        // Child occurrences are wrapped, so the whole tree under a wrapped occurrence is gated.
        return W(In->Occurrences());
    }
    void ApplyTransformation(const std::shared_ptr<IVXTransformation>& t) override {
        if (Gate("IVXOccurrence.ApplyTransformation") == G::Pass) In->ApplyTransformation(t);
    }
    std::shared_ptr<IVXTransformation> Transformation() override { return In->Transformation(); }
    std::string FileName() override { return In->FileName(); }
};

class OccurrencesW : public Deco<IVXOccurrences>, public IVXOccurrences {
  public:
    using Deco::Deco;
    std::shared_ptr<IVXOccurrence> Add(const Variant& path,
                                       const std::shared_ptr<IVXTransformation>& t) override {
        // For example, FailOn("IVXOccurrences.Add", ReturnNil, 2) lets the first Add pass and
        // makes the second give nullptr.
        if (Gate("IVXOccurrences.Add") != G::Pass) return nullptr;
        return W(In->Add(path, t));
    }
    int Count() override { return Gate("IVXOccurrences.Count") != G::Pass ? 0 : In->Count(); }
    std::shared_ptr<IVXOccurrence> Item(int i) override {
        if (Gate("IVXOccurrences.Item") != G::Pass) return nullptr;
        return W(In->Item(i));
    }
};

class AssemblyW : public SessionPart<IVXAssemblyModel>, public IVXAssemblyModel, public IVXAssemblySession {
  public:
    using SessionPart::SessionPart;
    std::shared_ptr<IVXOccurrence> RootOccurrence() override {
        if (Gate("IVXAssemblyModel.RootOccurrence") != G::Pass) return nullptr;
        // Wrapping the root occurrence extends the gating to every occurrence reached from it.
        return W(In->RootOccurrence());
    }
};

class SessionsW : public Deco<IVXSessions>, public IVXSessions {
  public:
    using Deco::Deco;
    int Count() override { return Gate("IVXSessions.Count") != G::Pass ? 0 : In->Count(); }
    IDispatchPtr Item(const Variant& i) override {
        if (Gate("IVXSessions.Item") != G::Pass) return nullptr;
        // Sessions come back as IDispatchPtr; WrapDispatch gives a PartW or AssemblyW according to
        // what the item implements.
        return WrapDispatch(In->Item(i), Faults);
    }
};

class RootW : public Deco<IVXRoot>, public IVXRoot {
  public:
    using Deco::Deco;
    std::shared_ptr<IVXPartModel> NewPart(const std::string& name, int options) override {
        if (Gate("IVXRoot.NewPart") != G::Pass) return nullptr;
        return W(In->NewPart(name, options));
    }
    std::shared_ptr<IVXAssemblyModel> NewAssembly(const std::string& name) override {
        if (Gate("IVXRoot.NewAssembly") != G::Pass) return nullptr;
        return W(In->NewAssembly(name));
    }
    IDispatchPtr Probe() override {
        if (Gate("IVXRoot.Probe") != G::Pass) return nullptr;
        // The probed object is wrapped at run time by whatever decorator its interfaces select.
        return WrapDispatch(In->Probe(), Faults);
    }
    std::shared_ptr<IVXSessions> Sessions() override {
        if (Gate("IVXRoot.Sessions") != G::Pass) return nullptr;
        return W(In->Sessions());
    }
};

class HookW : public Deco<IAutomationHook>, public IAutomationHook {
  public:
    using Deco::Deco;
    IDispatchPtr Root() override {
        if (Gate("IAutomationHook.Root") != G::Pass) return nullptr;
        // WrapDispatch turns the root it gets into a RootW, which starts the chain of decorators.
        return WrapDispatch(In->Root(), Faults);
    }
};

// Gives nullptr for nullptr and the object itself when it is already a decorator. Otherwise it
// gives a new W sharing the injector. Without the decorator check, a decorated object passed back
// would be wrapped twice, each call would be counted twice, and nth rules would fire early.
template <class W, class T> std::shared_ptr<T> Make(const std::shared_ptr<T>& inner, const F& faults) {
    if (!inner) return nullptr;
    if (std::dynamic_pointer_cast<IDelegatingDispatch>(inner)) return inner; // decorated already
    return std::make_shared<W>(inner, faults);
}

template <class T> std::shared_ptr<T> WrapAs(const std::shared_ptr<T>& inner, const F& faults) {
    if (!inner) return nullptr;
    // Part and assembly models go through WrapDispatch to get PartW or AssemblyW, which also carry
    // the session members; the cast back to T succeeds because both decorators derive from T.
    if constexpr (std::is_same_v<T, IVXPartModel> || std::is_same_v<T, IVXAssemblyModel>) {
        return std::dynamic_pointer_cast<T>(WrapDispatch(inner, faults));
    } else if constexpr (std::is_same_v<T, IVXFeature>) {
        return Make<FeatureW>(inner, faults);
    } else if constexpr (std::is_same_v<T, IVXFigures>) {
        return Make<FiguresW>(inner, faults);
    } else if constexpr (std::is_same_v<T, IVXSketch>) {
        return Make<SketchW>(inner, faults);
    } else if constexpr (std::is_same_v<T, IVXSketches>) {
        return Make<SketchesW>(inner, faults);
    } else if constexpr (std::is_same_v<T, IVXFeatures>) {
        return Make<FeaturesW>(inner, faults);
    } else if constexpr (std::is_same_v<T, IVXSurface>) {
        return Make<SurfaceW>(inner, faults);
    } else if constexpr (std::is_same_v<T, IVXFaces>) {
        return Make<FacesW>(inner, faults);
    } else if constexpr (std::is_same_v<T, IVXBody>) {
        return Make<BodyW>(inner, faults);
    } else if constexpr (std::is_same_v<T, IVXBodies>) {
        return Make<BodiesW>(inner, faults);
    } else if constexpr (std::is_same_v<T, IVXDesignPlanes>) {
        return Make<PlanesW>(inner, faults);
    } else if constexpr (std::is_same_v<T, IVXGeometryFactory>) {
        return Make<FactoryW>(inner, faults);
    } else if constexpr (std::is_same_v<T, IVXOccurrence>) {
        return Make<OccurrenceW>(inner, faults);
    } else if constexpr (std::is_same_v<T, IVXOccurrences>) {
        return Make<OccurrencesW>(inner, faults);
    } else if constexpr (std::is_same_v<T, IVXSessions>) {
        return Make<SessionsW>(inner, faults);
    } else {
        // Types with no decorator of their own come back as they are.
        return inner;
    }
}

} // namespace

// A later rule for the same call replaces the earlier one; counts made so far are kept.
void TFaultInjector::FailOn(const std::string& call, TFaultMode mode, int nth, const std::string& message) {
    FRules[call] = TRule{mode, nth, message};
}

// Counts are reset too, so an nth rule set afterwards counts from the first call again.
void TFaultInjector::Clear() {
    FRules.clear();
    FCalls.clear();
}

// find keeps the map unchanged for names never called, which then count 0.
int TFaultInjector::Calls(const std::string& call) const {
    auto it = FCalls.find(call);
    return it == FCalls.end() ? 0 : it->second;
}

TFaultInjector::TGate TFaultInjector::Gate(const std::string& call) {
    // The count rises before the rule is looked up, so the first call is n = 1.
    const int n = ++FCalls[call];
    auto it = FRules.find(call);
    if (it == FRules.end()) return TGate::Pass;
    const TRule& rule = it->second;
    // Nth 0 fires on every call. Nth 3 lets calls 1 and 2 pass, fails the third, and passes the
    // fourth and later.
    if (rule.Nth != 0 && rule.Nth != n) return TGate::Pass;
    switch (rule.Mode) {
    case TFaultMode::Throw:
        // The message names the call, e.g. "Injected fault (IVXFeatures.AddCut)" with the default
        // message.
        throw EOleException(rule.Message + " (" + call + ")");
    case TFaultMode::ReturnNil:
        return TGate::Nil;
    case TFaultMode::ReportFailed:
        return TGate::Failed;
    }
    // Reached only for a Mode value outside the three cases.
    return TGate::Pass;
}

std::shared_ptr<IAutomationHook> WrapVornix(const std::shared_ptr<IAutomationHook>& inner, const F& faults) {
    // The entry point: wraps the hook, and through it everything the building code reaches.
    return Make<HookW>(inner, faults);
}

IDispatchPtr WrapDispatch(const IDispatchPtr& inner, const F& faults) {
    if (!inner) return nullptr;
    // The casts are tried in this order and the first match wins, so an object implementing
    // several of these interfaces gets the decorator of the first one.
    if (std::dynamic_pointer_cast<IDelegatingDispatch>(inner)) return inner;
    if (auto part = std::dynamic_pointer_cast<IVXPartModel>(inner))
        return std::make_shared<PartW>(part, faults);
    if (auto assembly = std::dynamic_pointer_cast<IVXAssemblyModel>(inner))
        return std::make_shared<AssemblyW>(assembly, faults);
    if (auto root = std::dynamic_pointer_cast<IVXRoot>(inner)) return std::make_shared<RootW>(root, faults);
    if (auto plane = std::dynamic_pointer_cast<IVXDesignPlane>(inner))
        return std::make_shared<PlaneW>(plane, faults);
    if (auto face = std::dynamic_pointer_cast<IVXFace>(inner)) return std::make_shared<FaceW>(face, faults);
    if (auto hook = std::dynamic_pointer_cast<IAutomationHook>(inner))
        return std::make_shared<HookW>(hook, faults);
    // Objects with none of these interfaces come back undecorated.
    return inner;
}
