// The staggered pop-in: start delays with and without a delay list, and Insert taking effect on
// the next activation.
#include <gtest/gtest.h>

#include "UIWorld.h"
#include "ui/ViewAnimator.h"

namespace wm::test {
namespace {

// A hidden list with three entries, animated when it is shown. It starts inactive so that a test
// can set up the animator first, then activate the list and step time by hand.
struct ViewAnimatorTest : UIWorldTest {
    Node* list = canvas->node()->AddChild("list");
    std::vector<Ref<Node>> entries;
    ViewAnimator* animator = nullptr;

    ViewAnimatorTest() {
        list->SetActive(false);
        for (int i = 0; i < 3; ++i) entries.emplace_back(list->AddChild("entry" + std::to_string(i)));
        animator = list->AddComponent<ViewAnimator>();
        animator->ani = entries;
    }
    std::vector<float> Scales() const {
        std::vector<float> out;
        for (auto& e : entries) out.push_back(e->localScale().x);
        return out;
    }
    void ExpectScales(std::vector<float> expected) const {
        std::vector<float> got = Scales();
        // A failed ASSERT_EQ leaves this helper but not the calling test; it keeps the loop below
        // from reading past the end of expected.
        ASSERT_EQ(got.size(), expected.size());
        for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], expected[i], 1e-4f) << "entry " << i;
    }
};

TEST_F(ViewAnimatorTest, EntriesStartOneIntervalApart) {
    list->SetActive(true);
    // Activation alone sets the scales to zero, before any time has passed, so late starters do
    // not show at full size while they wait.
    ExpectScales({0, 0, 0});
    // scaleTime 0.2 s, linear; starts at 0, 0.05 and 0.1 s.
    const std::vector<std::vector<float>> expected = {
        {0.25f, 0, 0}, {0.5f, 0.25f, 0}, {0.75f, 0.5f, 0.25f}, {1, 0.75f, 0.5f}, {1, 1, 0.75f}, {1, 1, 1}};
    for (const auto& e : expected) {
        engine.Step(0.05f);
        ExpectScales(e);
    }
    // The tick moves on after the last entry too: 3 * 0.05, one interval past the last start at
    // 0.1.
    EXPECT_NEAR(animator->tick, 0.15f, 1e-6f);
}

TEST_F(ViewAnimatorTest, ADelayListGivesTheStartOfTheNextEntry) {
    // These are start times counted from activation, not gaps: the second entry starts at 0.1 and
    // the third at 0.3, not 0.4. The 9.0 would be for a fourth entry and delays nothing here.
    animator->intervalArray = {0.1f, 0.3f, 9.0f};
    list->SetActive(true);
    const std::vector<std::vector<float>> expected = {
        {0.5f, 0, 0}, {1, 0.5f, 0}, {1, 1, 0}, {1, 1, 0.5f}, {1, 1, 1}};
    for (const auto& e : expected) {
        engine.Step(0.1f);
        ExpectScales(e);
    }
}

TEST_F(ViewAnimatorTest, EveryActivationReplaysAndInsertWaitsForTheNext) {
    list->SetActive(true);
    Seconds(0.5f);
    ExpectScales({1, 1, 1});

    std::vector<Ref<Node>> two{entries[2], entries[0]};
    // Entry 2 now starts at 0 and entry 0 at 0.03, growing for 0.1 s. At 0.1 s entry 0 has grown
    // for 0.07 s, hence 0.7 below; entry 1 is not in the new list and keeps its scale.
    animator->Insert(two, 0.03f, 0.1f);
    ExpectScales({1, 1, 1});  // nothing replays before the list is shown again
    list->SetActive(false);
    list->SetActive(true);
    ExpectScales({0, 1, 0});
    engine.Step(0.03f);
    ExpectScales({0, 1, 0.3f});
    engine.Step(0.07f);
    ExpectScales({0.7f, 1, 1});
    engine.Step(0.03f);
    ExpectScales({1, 1, 1});
}

TEST_F(ViewAnimatorTest, AShortDelayListFallsBackToTheIntervalAndWarns) {
    LogCapture log;
    animator->intervalArray = {0.1f};
    list->SetActive(true);
    // One line for the whole activation, although two entries find no value in the list.
    EXPECT_EQ(log.lines.size(), 1u);
    Seconds(0.5f);
    ExpectScales({1, 1, 1});
    EXPECT_NEAR(animator->tick, 0.2f, 1e-6f);  // 0.1 from the list, then +0.05 twice
}

TEST_F(ViewAnimatorTest, DestroyedEntriesAreSkipped) {
    engine.Destroy(entries[1].Get());
    Frames(1);
    list->SetActive(true);
    Seconds(0.5f);
    EXPECT_FALSE(entries[1]);
    EXPECT_EQ(entries[0]->localScale(), glm::vec3(1.0f));
    EXPECT_EQ(entries[2]->localScale(), glm::vec3(1.0f));
}

}  // namespace
}  // namespace wm::test
