// Where the programs find the STEP translator module, and the handshake that
// refuses a module of another OpenCASCADE version or another build.
#include "vornix/StepExchange.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

TEST(StepModule, IsLookedForBesideTheProgramAndInLibBesideItsFolderOnly) {
    // /proc/self/exe is the link Linux keeps to the running program, and the expected places come
    // from its target, so they hold wherever the test program is built.
    const fs::path program = fs::read_symlink("/proc/self/exe");
    const std::vector<std::string> places = vornix::StepModulePlaces();
    // Exactly two places, in this order: for a program in /opt/x/bin they are
    // /opt/x/bin/libvornix_step.so, then /opt/x/lib/libvornix_step.so.
    EXPECT_EQ(places, (std::vector<std::string>{
                          (program.parent_path() / "libvornix_step.so").string(),
                          (program.parent_path().parent_path() / "lib" / "libvornix_step.so").string()}));
    std::string error;
    EXPECT_NE(vornix::LoadStepExchange(places, error), nullptr) << error;
}

TEST(StepModule, AMismatchingHandshakeIsRefusedWithEveryPlaceLookedAt) {
    const struct {
        const char* module;
        std::string reason;
    } cases[] = {
        {MISMATCHED_OCCT_MODULE, std::string("built against OpenCASCADE 6.9.1, this program against ") +
                                     vornix::StepModuleOcctVersion()},
        {MISMATCHED_BUILD_MODULE, std::string("made by another build (another-build, this program ") +
                                      vornix::StepModuleBuildId() + ")"},
    };
    for (const auto& c : cases) {
        std::string error;
        // A place that does not exist is listed first, so the error must name every place tried,
        // in order, joined by "; ", each with its own reason.
        EXPECT_EQ(vornix::LoadStepExchange({"/nonexistent/libvornix_step.so", c.module}, error), nullptr);
        EXPECT_EQ(error,
                  "/nonexistent/libvornix_step.so: not there; " + std::string(c.module) + ": " + c.reason);
    }
}

} // namespace
