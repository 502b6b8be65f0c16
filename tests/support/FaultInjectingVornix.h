// A decorator around any Vornix automation object that makes chosen calls
// fail, for the error paths of the building code. Every object it hands out
// is decorated too (parts, sketches, features, bodies, faces, assemblies,
// occurrences ...), so a fault can sit deep in a build.
//
//   auto faults = std::make_shared<TFaultInjector>();
//   faults->FailOn("IVXFeatures.AddCut");                        // every cut raises
//   faults->FailOn("IVXOccurrences.Add", TFaultMode::ReturnNil, 2); // the 2nd placement gives nil
//   RegisterActiveVornix(WrapVornix(CreateVornixStandIn(), faults));
//
// Call names are "Interface.Member" as in TypeLibs/Vornix_TLB.h, e.g.
// "IAutomationHook.Root", "IVXRoot.NewPart", "IVXRoot.NewAssembly",
// "IVXRoot.Probe", "IVXSession.SaveAs", "IVXSession.SaveToFolder",
// "IVXSession.Close", "IVXSketches.Add", "IVXFigures.AddCircle",
// "IVXSketch.Analyse", "IVXFeatures.AddBoss", "IVXFeature.Failed",
// "IVXBodies.Item", "IVXOccurrences.Add", "IVXOccurrence.ApplyTransformation",
// "IVXGeometryFactory.CreateRotation", "IVXPartModel.Colour" (the setter).
// Decorated objects implement IDelegatingDispatch, so the stand-in sees
// through them where a decorated object is passed back as an argument.
#pragma once

#include "TypeLibs/Vornix_TLB.h"

#include <map>
#include <memory>
#include <string>

enum class TFaultMode {
    Throw,        // the call raises EOleException
    ReturnNil,    // the call does nothing and gives nil (False, 0 for plain values)
    ReportFailed, // AddBoss/AddCut do nothing and give a feature whose Failed is True;
                  // Failed gives True; elsewhere as ReturnNil
};

class TFaultInjector {
  public:
    // Makes the call fail on its nth call (counted from 1), or on every call when nth is 0.
    void FailOn(const std::string& call, TFaultMode mode = TFaultMode::Throw, int nth = 0,
                const std::string& message = "Injected fault");
    void Clear(); // rules and counts
    // How often the call was made through the decorators.
    int Calls(const std::string& call) const;

    // Counts the call; raises EOleException when a Throw rule applies; tells
    // whether the call goes through or gives nil or a failed feature.
    enum class TGate { Pass, Nil, Failed };
    TGate Gate(const std::string& call);

  private:
    struct TRule {
        TFaultMode Mode;
        int Nth;
        std::string Message;
    };
    std::map<std::string, TRule> FRules;
    std::map<std::string, int> FCalls;
};

// Decorates a hook (and through it everything it hands out).
std::shared_ptr<IAutomationHook> WrapVornix(const std::shared_ptr<IAutomationHook>& inner,
                                            const std::shared_ptr<TFaultInjector>& faults);
// Decorates any automation object the decorator knows (root, part, assembly,
// design plane, face ...); other objects are returned as they are.
IDispatchPtr WrapDispatch(const IDispatchPtr& inner, const std::shared_ptr<TFaultInjector>& faults);
