// Connecting: running-or-new, new instance, and the simulated failures.
#include "VornixTestUtil.h"

#include <cstdlib>
#include <functional>
#include <string>

using namespace vxtest;

namespace {

// Each test starts and ends with no active instance and both failure variables cleared, so a
// running instance or a simulated failure from one test cannot reach the next.
class Connection : public ::testing::Test {
  protected:
    void SetUp() override {
        RevokeActiveVornix();
        unsetenv(kVornixNotRegisteredEnv);
        unsetenv(kVornixNotReadyEnv);
    }
    void TearDown() override {
        RevokeActiveVornix();
        // Drops the factory that FactoryDecidesWhatANewInstanceIs installs, so later tests don't
        // get its object back as a new instance.
        SetVornixInstanceFactory(nullptr);
        unsetenv(kVornixNotRegisteredEnv);
        unsetenv(kVornixNotReadyEnv);
    }
};

// The first hook creates an instance and makes it the active one. A second hook then finds that
// instance and returns the same interface instead of creating another.
TEST_F(Connection, RunningOrNewCreatesOnceThenReusesTheRunningInstance) {
    TAutomationHook first;
    auto a = first.DefaultInterface();
    ASSERT_TRUE(a);
    EXPECT_EQ(GetActiveVornix(), a);
    TAutomationHook second;
    EXPECT_EQ(second.DefaultInterface(), a);
    auto root = Supports<IVXRoot>(a->Root());
    ASSERT_TRUE(root);
    EXPECT_TRUE(root->Probe());
    // The same root on every call, so documents are shared.
    root->NewPart("Shared", 0);
    // The part was opened through the first hook's root but is counted through the second's, so
    // the count of 1 shows that both hooks reach one root.
    EXPECT_EQ(Supports<IVXRoot>(second.DefaultInterface()->Root())->Sessions()->Count(), 1);
}

// A new instance is a separate object and does not replace the registered active instance, which
// stays a.
TEST_F(Connection, NewInstanceIsSeparate) {
    TAutomationHook running;
    auto a = running.DefaultInterface();
    TAutomationHook fresh;
    fresh.ConnectKind = ckNewInstance;
    auto b = fresh.DefaultInterface();
    EXPECT_NE(a, b);
    EXPECT_EQ(GetActiveVornix(), a);
}

// SetUp revoked any active instance, so there is nothing to attach to. The connect throws
// EOleSysError and leaves the hook unconnected.
TEST_F(Connection, RunningInstanceNeedsOne) {
    TAutomationHook hook;
    hook.ConnectKind = ckRunningInstance;
    EXPECT_THROW(hook.Connect(), EOleSysError);
    EXPECT_FALSE(hook.Connected());
}

// Both kinds that may create an instance fail the same way, and a failed attempt registers no
// active instance.
TEST_F(Connection, NotRegisteredRaisesClassNotRegistered) {
    setenv(kVornixNotRegisteredEnv, "1", 1);
    for (TConnectKind kind : {ckRunningOrNew, ckNewInstance}) {
        TAutomationHook hook;
        hook.ConnectKind = kind;
        try {
            hook.DefaultInterface();
            FAIL() << "connected although not registered";
        } catch (const EOleSysError& e) {
            EXPECT_EQ(e.ErrorCode(), REGDB_E_CLASSNOTREG);
            EXPECT_EQ(e.Message(), "Class not registered");
        }
    }
    EXPECT_FALSE(GetActiveVornix());
}

// The variable is checked when Probe is called, not when the root is obtained. Setting it to "0"
// lets the same root probe successfully again.
TEST_F(Connection, NotReadyProbeRaisesEOleException) {
    TAutomationHook hook;
    auto root = Supports<IVXRoot>(hook.DefaultInterface()->Root());
    setenv(kVornixNotReadyEnv, "1", 1);
    EXPECT_THROW(root->Probe(), EOleException);
    setenv(kVornixNotReadyEnv, "0", 1);
    EXPECT_TRUE(root->Probe());
}

// DefaultInterface calls the factory exactly once, and the object the factory returns becomes the
// active instance.
TEST_F(Connection, FactoryDecidesWhatANewInstanceIs) {
    auto made = CreateVornixStandIn();
    int calls = 0;
    SetVornixInstanceFactory([&] {
        ++calls;
        return made;
    });
    TAutomationHook hook;
    EXPECT_EQ(hook.DefaultInterface(), made);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(GetActiveVornix(), made);
}

// One EOleException can be caught as any of its bases. Its message is also what() returns.
TEST(OleErrors, FamilyAndConversions) {
    EOleException e("boom");
    const EOleSysError& sys = e;
    const EOleError& ole = e;
    const std::exception& any = e;
    EXPECT_EQ(sys.ErrorCode(), EOleException::kDispEException);
    EXPECT_EQ(ole.Message(), "boom");
    EXPECT_STREQ(any.what(), "boom");
    EXPECT_EQ(e.Source(), "Vornix");

    // Numbers and numeric strings convert to double. A non-numeric string, or 1e12 (beyond the
    // integer range), throws EOleSysError.
    EXPECT_EQ(Variant(2.5).AsDouble(), 2.5);
    EXPECT_EQ(Variant(7).AsDouble(), 7.0);
    EXPECT_EQ(Variant(1).VarType(), varInteger);
    EXPECT_EQ(Variant(0LL).VarType(), varInt64);
    EXPECT_TRUE(Variant().IsEmpty());
    EXPECT_EQ(Variant("1.5").AsDouble(), 1.5);
    EXPECT_EQ(Variant(2.5).AsInteger(), 2); // banker's rounding as automation does
    EXPECT_EQ(Variant(3.5).AsInteger(), 4);
    EXPECT_THROW(Variant("x").AsDouble(), EOleSysError);
    EXPECT_THROW(Variant(1e12).AsInteger(), EOleSysError);
    EXPECT_EQ(Variant(std::string("/tmp/a")).AsString(), "/tmp/a");
}

} // namespace

namespace {

// Sessions keep their opening order. Closing the assembly moves the part to index 0 and leaves
// index 1 out of range, and the closed assembly can no longer be used.
TEST(Sessions, OpenDocumentsInOrderUntilClosed) {
    auto root = vxtest::NewRoot();
    auto assembly = root->NewAssembly("A");
    auto part = root->NewPart("P", 0);
    auto sessions = root->Sessions();
    ASSERT_EQ(sessions->Count(), 2);
    EXPECT_TRUE(Supports<IVXAssemblySession>(sessions->Item(Variant(0))));
    EXPECT_TRUE(Supports<IVXPartModel>(sessions->Item(Variant(1))));
    EXPECT_FALSE(Supports<IVXAssemblySession>(sessions->Item(Variant(1))));
    Supports<IVXSession>(assembly)->Close(false);
    ASSERT_EQ(sessions->Count(), 1);
    EXPECT_EQ(Supports<IVXSession>(sessions->Item(Variant(0)))->Name(), "P");
    EXPECT_THROW(sessions->Item(Variant(1)), EOleException);
    EXPECT_THROW(assembly->RootOccurrence(), EOleException);
}

TEST(Collections, AnIndexOutsideACollectionFailsNamingIt) {
    auto root = vxtest::NewRoot();
    auto part = root->NewPart("P", 0);
    auto assembly = root->NewAssembly("A");
    // Returns the message of an EOleException, or "no failure" if the call returns normally. Any
    // other exception passes through.
    auto failure = [](const std::function<void()>& call) {
        try {
            call();
        } catch (const EOleException& e) {
            return std::string(e.what());
        }
        return std::string("no failure");
    };
    EXPECT_EQ(failure([&] { Supports<IVXPartDesign>(part)->DesignPlanes()->Item(Variant(3)); }),
              "Design plane index out of range: 3");
    // A new part has no sketches and no bodies, so even index 0 fails.
    EXPECT_EQ(failure([&] { part->Sketches()->Item(Variant(0)); }), "Sketch index out of range: 0");
    EXPECT_EQ(failure([&] { part->Features()->Item(Variant(-1)); }), "Feature index out of range: -1");
    EXPECT_EQ(failure([&] { part->Bodies()->Item(0); }), "Body index out of range: 0");
    EXPECT_EQ(failure([&] { assembly->RootOccurrence()->Occurrences()->Item(0); }),
              "Occurrence index out of range: 0");
    EXPECT_EQ(failure([&] { root->Sessions()->Item(Variant(2)); }), "Session index out of range: 2");
    // Index 2 works where 3 failed, so 2 is the last valid design plane index.
    EXPECT_NE(Supports<IVXPartDesign>(part)->DesignPlanes()->Item(Variant(2)), nullptr);
}

} // namespace
