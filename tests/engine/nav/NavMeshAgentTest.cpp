// Navigation agents in the frame loop: arriving, speed, stop and resume, reset on re-enable,
// warps and hand moves, joining crowds, rebuilt meshes, time scale and capacity.
#include <gtest/gtest.h>

#include "NavFixture.h"

namespace wm::test {
namespace {

// Drives agents along the L-shaped strip through whole engine frames and compares where they end
// up with what their speed and the elapsed time allow. Each test has its own engine, mesh and
// crowd from the fixture, places a walker, gives it a destination and steps at 60 frames a second.
// Joining or leaving the mesh is often checked straight after the call that causes it, while
// movement needs frames to show. These two points lie near opposite ends of the strip, so a walk
// between them has to round the corner.
const glm::vec3 kA(0.5f, 0, 0);
const glm::vec3 kB(10, 0, 9.5f);

TEST_F(NavTest, WalkerFollowsTheLStripAndArrives) {
    for (float stopping : {0.0f, 0.5f, 1.5f}) {
        SCOPED_TRACE(stopping);
        NavMeshAgent* agent = Walker(kA, 2.0f);
        agent->SetStoppingDistance(stopping);
        ASSERT_TRUE(agent->isOnNavMesh());
        ASSERT_TRUE(agent->SetDestination(kB));
        Frames(3);  // the crowd's next step, at most three 1/60 s frames away
        EXPECT_TRUE(agent->hasPath() || agent->pathPending());
        // The path round the inner corner (about 17.3), not the straight line (13.4).
        EXPECT_NEAR(agent->remainingDistance(), 17.3f, 0.5f);
        // With no stopping distance it halts within 0.05 of the point.
        float reach = std::max(stopping, 0.05f);
        // 17.3 units at 2 units/s is 8.7 s; allow for speeding up and braking.
        int frames = FramesUntil([&] { return !agent->pathPending() && agent->remainingDistance() <= reach; }, 60 * 12);
        EXPECT_LT(frames, 60 * 12) << "never arrived";
        EXPECT_GT(frames, 60 * 8);
        Frames(30);  // it has braked and stays
        EXPECT_LE(agent->remainingDistance(), reach);
        EXPECT_GT(agent->remainingDistance(), reach - 0.15f);
        EXPECT_NEAR(FlatDistance(agent->node()->position(), kB), reach, 0.15f);
        EXPECT_LT(glm::length(agent->velocity()), 0.05f);
        // The walker turned to face up the second arm (+z) as it walked it.
        EXPECT_GT(agent->node()->forward().z, 0.9f);
        engine.Destroy(agent->node());
        Frames(1);
    }
}

TEST_F(NavTest, WalkersKeepToTheirSpeed) {
    for (float speed : {0.5f, 1.0f, 3.0f}) {
        SCOPED_TRACE(speed);
        NavMeshAgent* agent = Walker(kA, speed);
        agent->SetDestination({10, 0, 0});
        Frames(30);  // done speeding up: 8 units/s² reaches 3 units/s in under 0.4 s
        glm::vec3 from = agent->node()->position();
        // Sixty frames are one second, so the distance covered equals the speed in number. Even at
        // 3 units/s the walker is only near x = 5 afterwards, well short of x = 10, where braking
        // would spoil the measurement.
        Frames(60);
        float covered = FlatDistance(agent->node()->position(), from);
        EXPECT_NEAR(covered, speed, 0.05f * speed);
        EXPECT_NEAR(glm::length(agent->velocity()), speed, 0.05f * speed);
        engine.Destroy(agent->node());
        Frames(1);
    }
}

TEST_F(NavTest, StoppedWalkerHoldsAndResumesItsPath) {
    NavMeshAgent* agent = Walker(kA, 2.0f);
    agent->SetDestination(kB);
    Frames(60);
    agent->Stop();
    EXPECT_TRUE(agent->isStopped());
    // Braking takes 2 / 8 = 0.25 s, or 15 frames, so the walker is at rest well before its
    // position is noted.
    Frames(30);  // brakes from 2 units/s at 8 units/s²
    glm::vec3 held = agent->node()->position();
    Frames(60);
    EXPECT_LT(FlatDistance(agent->node()->position(), held), 0.01f);
    EXPECT_LT(glm::length(agent->velocity()), 0.01f);
    EXPECT_TRUE(agent->hasPath());
    float left = agent->remainingDistance();
    agent->Resume();
    Frames(60);
    // Speeding up again costs about 0.25 units, so one second covers roughly 1.75, a little over
    // the 1.5 asked for.
    EXPECT_LT(agent->remainingDistance(), left - 1.5f);
    FramesUntil([&] { return agent->remainingDistance() <= 0.05f; }, 60 * 10);
    EXPECT_LT(FlatDistance(agent->node()->position(), kB), 0.2f);
}

TEST_F(NavTest, ReEnablingResetsTheAgentWhereItsNodeStands) {
    NavMeshAgent* agent = Walker(kA, 2.0f);
    agent->SetDestination(kB);
    // Stopping right after setting the destination leaves the agent with both a path and a stopped
    // flag, so the checks after re-enabling show that each of them is cleared.
    agent->Stop();
    Frames(60);
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_EQ(crowd->agentCount(), 0);
    agent->node()->SetPosition({10, 0.3f, 5});  // put down elsewhere (a bit above the street)
    Frames(10);
    EXPECT_EQ(agent->node()->position(), glm::vec3(10, 0.3f, 5));  // nobody moves a disabled agent
    agent->SetEnabled(true);
    ASSERT_TRUE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->hasPath());
    EXPECT_FALSE(agent->isStopped());
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    EXPECT_LT(FlatDistance(agent->node()->position(), {10, 0, 5}), 0.01f);
    EXPECT_NEAR(agent->node()->position().y, 0.0f, 0.06f);  // snapped onto the mesh
    glm::vec3 seated = agent->node()->position();
    Frames(60);
    EXPECT_LT(FlatDistance(agent->node()->position(), seated), 0.01f);
    // And it walks again once told to.
    ASSERT_TRUE(agent->SetDestination({10, 0, 9}));
    Frames(60);
    // One second of walking from z = 5 reaches about 6.75.
    EXPECT_GT(agent->node()->position().z, 6.0f);
}

TEST_F(NavTest, WarpClearsThePathAndHandMovesKeepIt) {
    NavMeshAgent* agent = Walker(kA, 2.0f);
    agent->SetDestination(kB);
    Frames(30);
    ASSERT_TRUE(agent->Warp({5, 0, 0}));
    EXPECT_FALSE(agent->hasPath());
    EXPECT_LT(FlatDistance(agent->node()->position(), {5, 0, 0}), 0.01f);
    Frames(30);
    EXPECT_LT(FlatDistance(agent->node()->position(), {5, 0, 0}), 0.01f);

    agent->SetDestination(kB);
    Frames(10);
    // Moving the node by hand keeps the destination, unlike Warp: the agent carries on to the same
    // goal from its new place, 3.5 units away.
    agent->node()->SetPosition({10, 0, 6});
    Frames(1);
    EXPECT_TRUE(agent->hasPath() || agent->pathPending());
    // hasPath is tested as well because remainingDistance reads 0 when there is no path, which
    // would end the wait at once.
    FramesUntil([&] { return agent->hasPath() && agent->remainingDistance() <= 0.05f; }, 240);
    EXPECT_LT(FlatDistance(agent->node()->position(), kB), 0.2f);

    LogCatcher log;
    EXPECT_FALSE(agent->Warp({30, 0, 30}));
    // A warp that finds no mesh near its target also takes the agent off the mesh it stood on, so
    // the following SetDestination is refused.
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination(kB));
    EXPECT_TRUE(log.Contains("no navigation mesh within"));
}

TEST_F(NavTest, AgentsFindACrowdThatComesLater) {
    crowd.reset();
    NavMeshAgent* early = Walker(kA, 2.0f);
    EXPECT_FALSE(early->isOnNavMesh());
    NavMeshGeometry g = LStrip();
    // Being local, this mesh is destroyed before the fixture's crowd. The rebuilt-mesh test checks
    // that a crowd copes with that order.
    NavMesh other;
    crowd = std::make_unique<NavCrowd>(engine, other);  // its mesh is built later
    EXPECT_FALSE(early->isOnNavMesh());
    ASSERT_TRUE(other.Build(g));
    // No frame has run since the build: the waiting agent is seated as soon as the crowd's mesh
    // becomes usable.
    ASSERT_TRUE(early->isOnNavMesh());
    ASSERT_TRUE(early->SetDestination({10, 0, 0}));
    Frames(60);
    EXPECT_GT(early->node()->position().x, 2.0f);
}

TEST_F(NavTest, RebuiltMeshKeepsAgentsGoingAndALostMeshStopsThem) {
    NavMeshAgent* agent = Walker(kA, 2.0f);
    agent->SetDestination(kB);
    Frames(60);
    NavMeshGeometry wider;
    wider.AddStrip({{0, 0}, {10, 0}, {10, 10}}, 3.0f);
    // Rebuilding the same mesh object under a live crowd must keep its agents seated and on their
    // way to the old destination.
    ASSERT_TRUE(mesh.Build(wider));
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_TRUE(agent->hasPath() || agent->pathPending());
    FramesUntil([&] { return agent->hasPath() && agent->remainingDistance() <= 0.05f; }, 60 * 12);
    EXPECT_LT(FlatDistance(agent->node()->position(), kB), 0.2f);

    crowd.reset();
    EXPECT_FALSE(agent->isOnNavMesh());
    Frames(5);
    auto temp = std::make_unique<NavMesh>();
    ASSERT_TRUE(temp->Build(LStrip()));
    crowd = std::make_unique<NavCrowd>(engine, *temp);
    EXPECT_TRUE(agent->isOnNavMesh());
    // Destroying the mesh under a live crowd takes the agents off it and leaves the crowd with a
    // null mesh, and frames can still be stepped afterwards.
    temp.reset();  // the mesh goes first
    EXPECT_FALSE(agent->isOnNavMesh());
    Frames(5);
    EXPECT_EQ(crowd->mesh(), nullptr);
}

TEST_F(NavTest, NoScaledTimeMovesNobody) {
    NavMeshAgent* agent = Walker(kA, 2.0f);
    agent->SetDestination(kB);
    Frames(10);
    glm::vec3 at = agent->node()->position();
    engine.time.timeScale = 0.0f;
    Frames(30);
    EXPECT_EQ(agent->node()->position(), at);
    engine.time.timeScale = 4.0f;
    Frames(30);  // half a real second at 4x: 2 s of walking
    // About 4 units are walked, all of them on the first arm, so the straight distance equals the
    // walked one.
    EXPECT_GT(FlatDistance(agent->node()->position(), at), 3.0f);
}

TEST_F(NavTest, CrowdHoldsUpToItsCapacity) {
    EXPECT_GE(crowd->capacity(), 1000);
    // The new crowd is constructed before the assignment destroys the old one, so for a moment
    // both exist on the same engine and mesh.
    crowd = std::make_unique<NavCrowd>(engine, mesh, 3);
    LogCatcher log;
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 4; ++i) agents.push_back(Walker({1.0f + float(i), 0, 0}, 1.0f, "w" + std::to_string(i)));
    EXPECT_EQ(crowd->agentCount(), 3);
    EXPECT_FALSE(agents[3]->isOnNavMesh());
    EXPECT_TRUE(log.Contains("crowd is full"));
    agents[0]->SetEnabled(false);  // frees a place; the fourth takes it once it comes alive again
    // The fourth agent was refused while the crowd was full. Turning it off and on makes it ask
    // for a place again.
    agents[3]->SetEnabled(false);
    agents[3]->SetEnabled(true);
    EXPECT_TRUE(agents[3]->isOnNavMesh());
}

TEST_F(NavTest, CopiesOfATemplateWalkOnTheirOwn) {
    Node templ("walker");
    auto* agent = templ.AddComponent<NavMeshAgent>();
    agent->SetSpeed(1.5f);
    agent->SetStoppingDistance(0.3f);
    Node* a = scene.Instantiate(templ);
    a->SetPosition({2, 0, 0});
    Node* b = scene.Instantiate(templ);
    b->SetPosition({10, 0, 4});
    Frames(1);  // placed where they were put
    auto* ga = a->GetComponent<NavMeshAgent>();
    auto* gb = b->GetComponent<NavMeshAgent>();
    EXPECT_EQ(ga->speed(), 1.5f);
    EXPECT_EQ(gb->stoppingDistance(), 0.3f);
    ASSERT_TRUE(ga->isOnNavMesh() && gb->isOnNavMesh());
    ga->SetDestination({8, 0, 0});
    gb->SetDestination({10, 0, 9});
    // The longer walk is 6 units at 1.5 units/s, about 4 s, so 6 s leaves time to settle. The 0.45
    // allowed below is the copied stopping distance of 0.3 plus 0.15 of slack.
    Frames(60 * 6);
    EXPECT_LT(FlatDistance(a->position(), {8, 0, 0}), 0.45f);
    EXPECT_LT(FlatDistance(b->position(), {10, 0, 9}), 0.45f);
    // The template's own agent is not counted, as it was never put into the scene.
    EXPECT_EQ(crowd->agentCount(), 2);
}

}  // namespace
}  // namespace wm::test
