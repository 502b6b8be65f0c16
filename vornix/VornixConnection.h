// Connecting to Vornix: the automation-hook server wrapper and the process's
// running instance.
//
// The stand-in runs in-process. "Running" means the instance registered in
// this process (RegisterActiveVornix); a new instance is made by the
// instance factory (the OpenCASCADE stand-in unless a test sets another, for
// example a fault-injecting decorator around it) and registers itself as the
// running one when none is registered.
//
// Environment settings of the stand-in, read at each connection or probe:
//   VORNIX_NOT_REGISTERED=1  connecting raises EOleSysError "Class not
//                            registered" (REGDB_E_CLASSNOTREG), as when
//                            Vornix is not installed;
//   VORNIX_NOT_READY=1       IVXRoot::Probe raises EOleException, as when
//                            Vornix is starting or busy.
#pragma once

#include "TypeLibs/Vornix_TLB.h"

#include <functional>
#include <memory>

enum TConnectKind { ckRunningOrNew, ckNewInstance, ckRunningInstance };

// The class library's server wrapper for the automation-hook class.
class TAutomationHook {
  public:
    TAutomationHook() = default;
    TAutomationHook(const TAutomationHook&) = delete;
    TAutomationHook& operator=(const TAutomationHook&) = delete;

    TConnectKind ConnectKind = ckRunningOrNew;

    // Binds the wrapper: ckRunningOrNew uses the running instance, else
    // creates one; ckNewInstance always creates one; ckRunningInstance needs
    // a running one (EOleSysError otherwise). Raises EOleSysError when the
    // class is not registered.
    void Connect();
    void Disconnect();
    bool Connected() const { return FIntf != nullptr; }
    // The hook interface; connects first when not yet connected.
    std::shared_ptr<IAutomationHook> DefaultInterface();

  private:
    std::shared_ptr<IAutomationHook> FIntf;
};

// The running instance of this process, or nil.
std::shared_ptr<IAutomationHook> GetActiveVornix();
void RegisterActiveVornix(const std::shared_ptr<IAutomationHook>& Instance);
void RevokeActiveVornix();

// A new instance of the stand-in, neither registered nor wrapped.
std::shared_ptr<IAutomationHook> CreateVornixStandIn();

// What a new instance is made by (CreateVornixStandIn by default). A test may
// set a factory that wraps the stand-in; an empty function restores the default.
using TVornixFactory = std::function<std::shared_ptr<IAutomationHook>()>;
void SetVornixInstanceFactory(TVornixFactory Factory);

// Environment names of the simulated failures.
inline constexpr const char* kVornixNotRegisteredEnv = "VORNIX_NOT_REGISTERED";
inline constexpr const char* kVornixNotReadyEnv = "VORNIX_NOT_READY";
