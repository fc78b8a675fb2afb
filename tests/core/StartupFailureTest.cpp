// A start-up fault: one recorded line, the active scene switched off, the engine asked to quit.
#include "CoreFixture.h"
#include "core/StartupFailure.h"

namespace wm::test {
namespace {

// Checks that reporting a start-up failure stores the first message, logs every report,
// deactivates the scene's nodes and requests quit. The record is static and outlives a test, so
// the fixture clears it before and after each one.
class StartupFailureTest : public CoreFixture {
protected:
    StartupFailureTest() { StartupFailure::Clear(); }
    ~StartupFailureTest() override { StartupFailure::Clear(); }
};

TEST_F(StartupFailureTest, TheFirstReportIsTheLineAndTheGameStops) {
    Node* shop = scene.CreateNode("shop");
    EXPECT_FALSE(StartupFailure::failed());
    EXPECT_EQ(StartupFailure::line(), "");
    StartupFailure::Report("table file \"house.bin\" is missing");
    // The stored line must keep the first cause, since later reports may be mere consequences of
    // it.
    StartupFailure::Report("something after it");
    EXPECT_TRUE(StartupFailure::failed());
    EXPECT_EQ(StartupFailure::line(), "start-up failed: table file \"house.bin\" is missing");
    EXPECT_EQ(log.Count(LogLevel::Error, {"house.bin"}), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, {"something after it"}), 1) << "later faults are still logged";
    EXPECT_TRUE(engine.quitRequested());
    EXPECT_FALSE(shop->activeInHierarchy());
    StartupFailure::Clear();
    EXPECT_FALSE(StartupFailure::failed());
}

}  // namespace
}  // namespace wm::test
