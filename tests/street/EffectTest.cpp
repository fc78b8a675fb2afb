// Effects: the pooled gold effect and its frame-rate gate, one-off effects with their sounds,
// self-removing effects, the frame-rate meter and scenery mesh combining.
#include <vector>

#include "WalkerFixture.h"
#include "engine/world/ParticleEmitter.h"
#include "street/CombineMesh.h"
#include "street/EffectControllerTest.h"

namespace wm::test {
namespace {

struct Effects : WalkerFixture {
    Effects() {
        // Replaces the sound link with a recorder. It holds a pointer to this fixture, so it may
        // be called only while the fixture lives.
        WalkerLinks::playSound = [this](int id) { sounds.push_back(id); };
    }
    // Returns the pool itself, not a copy, so later plays show up in a reference taken earlier.
    std::vector<Ref<EffectController>>& Pool() { return EffectMgr::Instance->effects[kGoldEffectId]; }
    std::vector<int> sounds;
};

TEST_F(Effects, PoolingPreparesHiddenInstancesUnderThePoolNode) {
    auto& pool = Pool();
    // Two instances are enough to reach the case in which both are playing.
    ASSERT_EQ(pool.size(), 2u);
    for (auto& e : pool) {
        EXPECT_FALSE(e->node()->activeSelf());
        EXPECT_FALSE(e->isPlaying);
        // The full lifetime is already set, 6 seconds.
        EXPECT_FLOAT_EQ(e->time, 6.0f);
        EXPECT_EQ(e->node()->parent(), EffectMgr::Instance->node.Get());
    }
}

TEST_F(Effects, PlayTakesTheFirstIdleInstanceAndTakesTheFirstOverWhenAllPlay) {
    auto& pool = Pool();
    EffectMgr::Instance->Play(kGoldEffectId, {1, 0, 0}, nullptr, 1.0f);
    EffectMgr::Instance->Play(kGoldEffectId, {2, 0, 0}, nullptr, 2.0f);
    EXPECT_TRUE(pool[0]->isPlaying);
    EXPECT_TRUE(pool[1]->isPlaying);
    EXPECT_EQ(pool[1]->node()->position(), glm::vec3(2, 0, 0));
    EXPECT_EQ(pool[1]->node()->localScale(), glm::vec3(2.0f));
    // One second apart, so that a restarted timer (6) can be told from one that kept running (5).
    Seconds(1.0f);
    Node* parent = scene->CreateNode("shop");
    // Both instances are busy, so index 0 is used again: it moves to the new place and parent, and
    // its lifetime starts over. Index 1 goes on undisturbed.
    EffectMgr::Instance->Play(kGoldEffectId, {3, 0, 0}, parent, 1.0f);
    EXPECT_EQ(pool[0]->node()->position(), glm::vec3(3, 0, 0)) << "the first one taken over";
    EXPECT_EQ(pool[0]->node()->parent(), parent);
    EXPECT_NEAR(pool[0]->time, 6.0f, 1e-4f);
    EXPECT_NEAR(pool[1]->time, 5.0f, 0.05f);
}

TEST_F(Effects, AnInstanceHidesWhenItsLifetimeRunsOut) {
    EffectMgr::Instance->Play(kGoldEffectId);
    EffectController* e = Pool()[0].Get();
    EXPECT_TRUE(e->node()->activeSelf());
    // The two waits stand on either side of the 6 seconds, at 5.9 and 6.1.
    Seconds(5.9f);
    EXPECT_TRUE(e->isPlaying);
    Seconds(0.2f);
    EXPECT_FALSE(e->isPlaying);
    EXPECT_FALSE(e->node()->activeSelf());
}

TEST_F(Effects, TheMeterReadsZeroUntilItsFirstSampleThenTheAverageRate) {
    EXPECT_EQ(meter->fps, 0.0f);
    // The first sample falls between 0.4 and 0.6 seconds; before it the reading stays 0.
    Seconds(0.4f);
    EXPECT_EQ(meter->fps, 0.0f);
    Seconds(0.2f);
    EXPECT_NEAR(meter->fps, 60.0f, 0.5f);
    // Slow frames pull the average down sample by sample.
    for (int i = 0; i < 30; ++i) engine.Step(1.0f / 20.0f);
    // Thirty frames of 1/20 second make 1.5 seconds at a rate of 20. The reading falls towards 20
    // but stays above it, since the average still holds the faster samples.
    EXPECT_LT(meter->fps, 50.0f);
    EXPECT_GT(meter->fps, 20.0f);
}

TEST_F(Effects, TheGoldEffectWaitsForMoreThanThirtyFramesASecondButItsSoundDoesNot) {
    // The meter still reads 0, which fails the test for more than 30. The sound is requested
    // before or apart from that test, so it is heard anyway.
    plan->GenerateEffect(plan->effectGold.Get(), {1, 0, 0}, nullptr, 1.0f);
    EXPECT_FALSE(Pool()[0]->isPlaying) << "no sample yet";
    EXPECT_EQ(sounds, std::vector<int>{111});
    Seconds(0.6f);
    // The result is null although the effect plays: the instance belongs to the pool, and the
    // caller gets no node to keep. One-off effects return theirs.
    EXPECT_EQ(plan->GenerateEffect(plan->effectGold.Get(), {1, 0, 0}, nullptr, 1.0f), nullptr);
    EXPECT_TRUE(Pool()[0]->isPlaying);
    EXPECT_EQ(sounds, (std::vector<int>{111, 111}));
}

struct OneOffCase {
    const char* name;
    // Names the PlanMgr field that holds the template. The test stores its template there first,
    // as the sound depends on which field the effect came from.
    Ref<Node> PlanMgr::*slot;
    std::vector<int> sounds;
};

class OneOffEffects : public Effects, public ::testing::WithParamInterface<OneOffCase> {};

TEST_P(OneOffEffects, AreCreatedAtTheirPlaceWithTheirSound) {
    const OneOffCase& c = GetParam();
    Node* templ = Template(c.name);
    (plan->*c.slot) = templ;
    // The place is given in world space and the last argument becomes a uniform scale of 0.5.
    Node* e = plan->GenerateEffect(templ, {4, 1, 2}, nullptr, 0.5f);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->parent(), plan->effectNode.Get());
    EXPECT_EQ(e->position(), glm::vec3(4, 1, 2));
    EXPECT_EQ(e->localScale(), glm::vec3(0.5f));
    EXPECT_TRUE(e->activeInHierarchy());
    EXPECT_EQ(sounds, c.sounds);
}

// The two level-up effects share sound 109, and the last two kinds must stay silent, which an
// empty list checks.
INSTANTIATE_TEST_SUITE_P(
    Kinds, OneOffEffects,
    ::testing::Values(OneOffCase{"levelUp", &PlanMgr::effectBuildingLevelUp, {109}},
                      OneOffCase{"uiLevelUp", &PlanMgr::effectUIBuildingLevelUp, {109}},
                      OneOffCase{"fireworks", &PlanMgr::effectBuildingChangedFireworks, {110}},
                      OneOffCase{"changed", &PlanMgr::effectBuildingChanged, {}},
                      OneOffCase{"click", &PlanMgr::effectClick, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Effects, ASelfRemovingEffectStopsLoopingThenGoes) {
    Node* n = scene->CreateNode("fireworks");
    // The emitter sits on a child, so the component has to reach below its own node to stop the
    // looping.
    auto* particles = n->AddChild("sparks")->AddComponent<ParticleEmitter>();
    auto* e = n->AddComponent<EffectControllerTest>();
    // Starts the removal, which runs in two stages of about two seconds: looping ends and close is
    // cleared by 2.1, and the node is gone by 4.1.
    e->close = true;
    // This reference turns empty when the node is destroyed, so it can be asked afterwards, unlike
    // the plain pointer.
    Ref<Node> alive(n);
    Seconds(2.1f);
    EXPECT_FALSE(particles->loop);
    EXPECT_FALSE(e->close);
    Seconds(1.8f);
    EXPECT_TRUE(alive);
    Seconds(0.2f);
    EXPECT_FALSE(alive);
}

TEST_F(Effects, SceneryMeshesCombineIntoOneRendererWhenItStarts) {
    Node* scenery = scene->CreateNode("scenery");
    auto* a = scenery->AddChild("tree")->AddComponent<MeshRenderer>("Scenery/tree", Material("leaves"));
    auto* b = scenery->AddChild("lamp")->AddComponent<MeshRenderer>("Scenery/lamp", Material("metal"));
    scenery->AddComponent<CombineMesh>();
    Frames(2);
    EXPECT_FALSE(a->enabled());
    EXPECT_FALSE(b->enabled());
    // No renderer was added to the parent, so the one found here was made by the combining.
    auto* own = scenery->GetComponent<MeshRenderer>();
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->visible());
    EXPECT_EQ(own->mesh, "Combined");
    // The two materials differ and both are kept, while the children's own renderers are off.
    EXPECT_EQ(own->materials.size(), 2u);
}

}  // namespace
}  // namespace wm::test
