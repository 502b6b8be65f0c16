#pragma once
// The parts-placing worker of the CAD dialog. It is never started: the
// dialog prepares one and keeps it; its body only asks the root for the
// first open assembly and walks the placements.
#include <memory>
#include <string>

#include "TypeLibs/Vornix_TLB.h"
#include "platform/Graphics.h"

class TIdfPartPlacementObjectList;

class TPlacePartsThread {
  public:
    TPlacePartsThread() = default;
    virtual ~TPlacePartsThread() = default;
    TPlacePartsThread(const TPlacePartsThread&) = delete;
    TPlacePartsThread& operator=(const TPlacePartsThread&) = delete;

    // The body: the root's first open document as an assembly session into
    // AssySession (EInvalidCast when it is not one), then one pass per
    // placement that does nothing. Without a root: EOleException.
    virtual void Execute();

    const std::shared_ptr<IVXRoot>& tmpVornixRoot() const { return ftmpVornixRoot; }
    void SettmpVornixRoot(std::shared_ptr<IVXRoot> v) { ftmpVornixRoot = std::move(v); }
    const std::shared_ptr<IVXAssemblySession>& AssySession() const { return fAssySession; }
    void SetAssySession(std::shared_ptr<IVXAssemblySession> v) { fAssySession = std::move(v); }
    const std::shared_ptr<IVXTransformation>& Xform() const { return fXform; }
    void SetXform(std::shared_ptr<IVXTransformation> v) { fXform = std::move(v); }
    const std::shared_ptr<IVXOccurrence>& PartOcc() const { return fPartOcc; }
    void SetPartOcc(std::shared_ptr<IVXOccurrence> v) { fPartOcc = std::move(v); }
    const std::string& PartName() const { return fPartName; }
    void SetPartName(const std::string& v) { fPartName = v; }
    TColor PartColour() const { return fPartColour; }
    void SetPartColour(TColor v) { fPartColour = v; }
    TIdfPartPlacementObjectList* PlaceList() const { return fPlaceList; }
    void SetPlaceList(TIdfPartPlacementObjectList* v) { fPlaceList = v; }

  private:
    std::shared_ptr<IVXRoot> ftmpVornixRoot;
    std::shared_ptr<IVXAssemblySession> fAssySession;
    std::shared_ptr<IVXTransformation> fXform;
    std::shared_ptr<IVXOccurrence> fPartOcc;
    std::string fPartName;
    TColor fPartColour = 0;
    TIdfPartPlacementObjectList* fPlaceList = nullptr; // borrowed
};
