// A STEP translator module whose handshake does not match the programs of
// this build: built against another OpenCASCADE version (MISMATCH_OCCT) or by
// another build (MISMATCH_BUILD). It has no entry points beyond the handshake.
#include "vornix/StepExchange.h"
#include "vornix/StepModuleBuild.h"

#include <Standard_Version.hxx>

extern "C" __attribute__((visibility("default"))) const vornix::TStepExchange* VornixStepExchange() {
#ifdef MISMATCH_OCCT
    static const vornix::TStepExchange exchange{sizeof(vornix::TStepExchange),
                                                "6.9.1",
                                                VORNIX_STEP_MODULE_BUILD_ID,
                                                nullptr,
                                                nullptr,
                                                nullptr,
                                                nullptr};
#else
    static const vornix::TStepExchange exchange{sizeof(vornix::TStepExchange),
                                                OCC_VERSION_COMPLETE,
                                                "another-build",
                                                nullptr,
                                                nullptr,
                                                nullptr,
                                                nullptr};
#endif
    return &exchange;
}
