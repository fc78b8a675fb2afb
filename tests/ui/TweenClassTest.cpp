// The shared tweens: key values at their key times, end states, and their callbacks.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <regex>
#include <algorithm>

#include "UIWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/TweenClass.h"

namespace wm::test {
namespace {

using TweenClassTest = UIWorldTest;

// Starts the shared tweens on nodes of a small canvas, steps the engine to known times and
// compares scale, colour, angle, text or fill with the expected values. Key tables hold gaps
// between keys, not absolute times, so a loop can step by one gap and check one value. Callbacks
// are counted in local variables to show when they run and that they do not repeat. Gold icons
// need a sprite size lookup, which GoldIconTest installs and removes. Destroyed nodes are watched
// through Ref, which turns false when the node is gone.
struct Key {
    float seconds;  // time since the previous key
    float value;
};

// Angle in (-180, 180] degrees.
float Signed(float degrees) {
    // fmod keeps the sign of its input and leaves less than one turn, so a single correction is
    // enough: 350 becomes -10 and -190 becomes 170.
    float a = std::fmod(degrees, 360.0f);
    if (a > 180.0f) a -= 360.0f;
    // Less-or-equal sends -180 to 180, which keeps the range open at its lower end.
    if (a <= -180.0f) a += 360.0f;
    return a;
}

TEST_F(TweenClassTest, PopsPassTheirKeysAfterTheirDelayAndEndAtOne) {
    struct Case {
        const char* name;
        // A plain function pointer lets both pops share one table and one loop.
        Tween (*start)(Node*, float);
        float delay;
        std::vector<Key> keys;
    };
    // The gaps add up: these keys lie at 0.2, 0.3, 0.4 and 0.45 s after the delay.
    const std::vector<Key> bedRoom{{0.2f, 1.2f}, {0.1f, 0.8f}, {0.1f, 1.1f}, {0.05f, 1.0f}};
    const std::vector<Key> board{{0.1f, 0.8f}, {0.12f, 1.2f}, {0.1f, 0.9f}, {0.08f, 1.0f}};
    const Case cases[] = {
        {"bed room", TweenClass::TweenBedRoom, 0.0f, bedRoom},
        {"bed room, delayed", TweenClass::TweenBedRoom, 0.5f, bedRoom},
        {"board", TweenClass::TweenBoard, 0.0f, board},
        {"board, delayed", TweenClass::TweenBoard, 0.25f, board},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh world per case, so no tween or clock carries over from the previous one.
        UIWorld world;
        Node* icon = world.canvas->node()->AddChild("icon");
        Tween tween = c.start(icon, c.delay);
        if (c.delay > 0.0f) {
            world.Seconds(c.delay);
            // The delay has just run out here, and the scale must not have moved yet.
            EXPECT_EQ(icon->localScale(), glm::vec3(1.0f)) << "still waiting";
        }
        for (const Key& k : c.keys) {
            // The gaps are all below 0.25 s, so Seconds makes one step that lands on the key
            // itself.
            world.Seconds(k.seconds);
            EXPECT_NEAR(icon->localScale().x, k.value, 1e-4f);
            EXPECT_EQ(icon->localScale().x, icon->localScale().y) << "uniform";
            EXPECT_EQ(icon->localScale().x, icon->localScale().z) << "uniform";
        }
        // The step that reaches the last key also ends the tween; no further frame is needed.
        EXPECT_FALSE(tween.IsAlive());
    }
}

TEST_F(TweenClassTest, BackAndColourBackAreLinearAndReturn) {
    Node* n = canvas->node()->AddChild("n");
    auto* image = n->AddComponent<Image>();
    // The time is for one direction: 0.4 s out and 0.4 s back, 0.8 s in all.
    TweenClass::TweenBack(n, 1.5f, 0.4f);
    TweenClass::TweenColorBack(image, 0.5f, 0.4f);
    engine.Step(0.2f);
    EXPECT_NEAR(n->localScale().x, 1.25f, 1e-4f);
    EXPECT_NEAR(image->color.r, 0.75f, 1e-4f);
    engine.Step(0.2f);
    EXPECT_NEAR(n->localScale().x, 1.5f, 1e-4f);
    EXPECT_NEAR(image->color.g, 0.5f, 1e-4f);
    // The dip touches red, green and blue; alpha stays at 1.
    EXPECT_NEAR(image->color.a, 1.0f, 1e-4f);
    engine.Step(0.1f);
    // 0.1 s into the way back is a quarter of it: 1.5 - 0.5 / 4 = 1.375.
    EXPECT_NEAR(n->localScale().x, 1.375f, 1e-4f);
    engine.Step(0.3f);
    EXPECT_EQ(n->localScale(), glm::vec3(1.0f));
    EXPECT_EQ(image->color, glm::vec4(1.0f));
}

TEST_F(TweenClassTest, AlphaFadesLinearlyToWhiteWithTheAlpha) {
    auto* image = canvas->node()->AddChild("n")->AddComponent<Image>();
    image->color = {0.2f, 0.4f, 0.6f, 1.0f};
    TweenClass::TweenAlpha(image, 1.0f, 0.0f);
    Seconds(0.5f);
    EXPECT_NEAR(image->color.a, 0.5f, 1e-4f);
    // Red heads for 1 along with the fade, so halfway it is 0.2 + 0.8 / 2 = 0.6.
    EXPECT_NEAR(image->color.r, 0.6f, 1e-4f);
    Seconds(0.5f);
    EXPECT_EQ(image->color, glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
}

TEST_F(TweenClassTest, YaziWobblesAboutTheViewAxisAndSettles) {
    Node* arrow = canvas->node()->AddChild("arrow");
    TweenClass::TweenYazi(arrow);
    // Swings of changing sign and shrinking size, reached at 0.1, 0.25, 0.35, 0.43 and 0.48 s.
    const Key keys[] = {{0.1f, 15.0f}, {0.15f, -10.0f}, {0.1f, 8.0f}, {0.08f, -6.0f}, {0.05f, 0.0f}};
    for (const Key& k : keys) {
        engine.Step(k.seconds);
        glm::vec3 e = arrow->localEulerAngles();
        // Signed makes the comparison independent of whether -10 degrees is reported as -10 or as
        // 350.
        EXPECT_NEAR(Signed(e.z), k.value, 1e-2f);
        EXPECT_NEAR(Signed(e.x), 0.0f, 1e-3f);
        EXPECT_NEAR(Signed(e.y), 0.0f, 1e-3f);
    }
    // One step beyond the last key, so the check does not depend on the tween being dropped in the
    // very step that reaches it.
    engine.Step(0.05f);
    EXPECT_FALSE(TweenManager::Get().IsTweening(arrow));
}

TEST_F(TweenClassTest, TextNumShowsOnlyIntegersAndEndsOnTheTargetWithTheSuffix) {
    auto* text = canvas->node()->AddChild("label")->AddComponent<Text>();
    int started = 0, ended = 0;
    // The delay is not applied: counting runs from the next frame.
    TweenClass::TextNum(text, 0, 999, 1.5f, 3.0f, [&] { ++started; }, [&] { ++ended; }, "/s");
    const std::regex integerWithSuffix("^[0-9]+/s$");
    // Below any number the pattern admits, so the first frame passes the comparison.
    long last = -1;
    for (int frame = 1; frame <= 90; ++frame) {
        engine.StepFixed();
        // ASSERT, because stol throws on text without leading digits. It stops reading at the
        // slash of the suffix.
        ASSERT_TRUE(std::regex_match(text->text(), integerWithSuffix)) << text->text();
        long shown = std::stol(text->text());
        EXPECT_GE(shown, last);
        last = shown;
        EXPECT_EQ(started, 1);
        // 1.5 s at 1/60 s per frame is 90 frames, so the end action is due in frame 90 and not
        // before.
        EXPECT_EQ(ended, frame == 90 ? 1 : 0) << "frame " << frame;
    }
    EXPECT_EQ(text->text(), "999/s");
    EXPECT_GT(last, 0);
}

TEST_F(TweenClassTest, TextNumCountsDownAndLargeAmountsWithoutActions) {
    struct Case {
        std::int64_t from, to;
        const char* end;
    };
    // The middle case counts down, and the last target does not fit in 32 bits, so a narrower
    // counter would miss it.
    const Case cases[] = {{950, 980, "980"}, {1000, 10, "10"}, {0, 5000000000LL, "5000000000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.end);
        UIWorld world;
        auto* text = world.canvas->node()->AddChild("label")->AddComponent<Text>();
        TweenClass::TextNum(text, c.from, c.to, 0.5f, 0.0f, nullptr, nullptr, "");
        world.Frames(1);
        EXPECT_NE(text->text(), c.end);
        // 0.5 s is 30 frames: the one above plus these 29.
        world.Frames(29);
        EXPECT_EQ(text->text(), c.end);
    }
}

TEST_F(TweenClassTest, TextNumStopsWithItsLabel) {
    Node* label = canvas->node()->AddChild("label");
    auto* text = label->AddComponent<Text>();
    int ended = 0;
    TweenClass::TextNum(text, 0, 100, 0.5f, 0.0f, nullptr, [&] { ++ended; }, "");
    // 5 of 30 frames, so the label is destroyed in mid-count. The 60 frames after that would have
    // been ample for the end action to show.
    Frames(5);
    engine.Destroy(label);
    Frames(60);
    EXPECT_EQ(ended, 0);
}

TEST_F(TweenClassTest, FillAmountFillsOnlyFilledImagesAndThenRunsTheAction) {
    auto* filled = canvas->node()->AddChild("bar")->AddComponent<Image>();
    filled->type = Image::Type::Filled;
    filled->SetFillAmount(0.2f);
    // Left at its default type, which is not Filled, so its tween is refused and its action is
    // dropped.
    auto* plain = canvas->node()->AddChild("plain")->AddComponent<Image>();
    plain->SetFillAmount(0.2f);
    int filledDone = 0, plainDone = 0;
    Tween fill = TweenClass::ImageFillAmount(filled, 0.8f, 0.5f, [&] { ++filledDone; });
    Tween none = TweenClass::ImageFillAmount(plain, 0.8f, 0.5f, [&] { ++plainDone; });
    EXPECT_TRUE(fill.IsAlive());
    EXPECT_FALSE(none.IsAlive());
    // Half of the 30 frames. The value is only bounded on both sides, so the test does not fix an
    // easing curve.
    Frames(15);
    EXPECT_GT(filled->fillAmount(), 0.2f);
    EXPECT_LT(filled->fillAmount(), 0.8f);
    EXPECT_EQ(filledDone, 0);
    Frames(15);
    EXPECT_FLOAT_EQ(filled->fillAmount(), 0.8f);
    EXPECT_EQ(filledDone, 1);
    EXPECT_EQ(plain->fillAmount(), 0.2f);
    EXPECT_EQ(plainDone, 0);
    // Runs on past the end to show that the action is not repeated.
    Frames(30);
    EXPECT_EQ(filledDone, 1);
}

struct GoldIconTest : UIWorldTest {
    GoldIconTest() {
        Image::SetSpriteSizeLookup([](const std::string& sprite) -> std::optional<glm::vec2> {
            if (sprite == "UI/Icon/coin") return glm::vec2(48.0f, 40.0f);
            return std::nullopt;
        });
    }
    // The lookup is set on Image itself and outlives the fixture, so it is taken out again before
    // other tests run.
    ~GoldIconTest() override { Image::SetSpriteSizeLookup(nullptr); }
};

TEST_F(GoldIconTest, AnIconBurstsOutFliesToItsTargetAndIsGone) {
    Node* parent = canvas->node()->AddChild("coins");
    RectTransform::Of(parent);
    const glm::vec3 start{100.0f, 200.0f, 0.0f}, end{600.0f, 1200.0f, 0.0f};
    TweenClass::CreateGoldIcon(start, end, parent, "UI/Icon/coin", 0.5f);
    ASSERT_EQ(parent->childCount(), 1);
    Node* icon = parent->GetChild(0);
    // The raw icon pointer dangles once the flight ends; the Ref can still be tested then.
    Ref<Node> ref(icon);
    auto* image = icon->GetComponent<Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->sprite, "UI/Icon/coin");
    EXPECT_EQ(image->rectTransform()->sizeDelta(), glm::vec2(48.0f, 40.0f));
    EXPECT_EQ(icon->localScale(), glm::vec3(0.5f));
    EXPECT_NEAR(glm::distance(icon->position(), start), 0.0f, 1e-3f);
    // The burst offset is measured in the parent's local units, while start is a world position.
    glm::vec3 startLocal = icon->localPosition();

    Frames(9);  // 0.15 s: the burst
    glm::vec3 offset = icon->localPosition() - startLocal;
    EXPECT_GE(offset.x, -50.0f);
    EXPECT_LT(offset.x, 50.0f);
    // The lower bound is included and the upper one is not, so whole-unit offsets run from -50 to
    // 49.
    EXPECT_GE(offset.y, -50.0f);
    EXPECT_LT(offset.y, 50.0f);
    EXPECT_EQ(offset.z, 0.0f);
    EXPECT_NEAR(offset.x, std::round(offset.x), 1e-3f) << "whole-unit offsets";
    EXPECT_NEAR(offset.y, std::round(offset.y), 1e-3f);

    Frames(18);  // 0.3 s more: the flight ends and the icon is destroyed at the end of that frame
    EXPECT_FALSE(ref);
    EXPECT_EQ(parent->childCount(), 0);
}

TEST_F(GoldIconTest, TenIconsBurstToDifferentSpotsAndAllLand) {
    Node* parent = canvas->node()->AddChild("coins");
    RectTransform::Of(parent);
    const glm::vec3 end{600.0f, 1200.0f, 0.0f};
    for (int i = 0; i < 10; ++i) TweenClass::CreateGoldIcon({360, 640, 0}, end, parent, "UI/Icon/coin", 1.0f);
    ASSERT_EQ(parent->childCount(), 10);
    std::vector<Ref<Node>> icons;
    for (int i = 0; i < 10; ++i) icons.emplace_back(parent->GetChild(i));
    Frames(9);
    std::vector<glm::vec3> spots;
    for (auto& icon : icons) spots.push_back(icon->localPosition());
    // unique removes equal neighbours only, so equal spots have to be sorted next to each other
    // first.
    std::sort(spots.begin(), spots.end(), [](auto& a, auto& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    // A result of begin() + 1 would mean a single distinct spot. Chance repeats among the ten are
    // allowed.
    EXPECT_NE(std::unique(spots.begin(), spots.end()), spots.begin() + 1) << "not all on one spot";
    // The flights end in frame 27; a late-update probe sees them there before the end-of-frame destroy.
    struct LatePeek : public Component {
        WM_COMPONENT(LatePeek)
    public:
        std::vector<Ref<Node>> watched;
        std::vector<glm::vec3> seen;
        void LateUpdate(float) override {
            // Rebuilt in each frame, so after stepping it holds just the last frame's positions,
            // without icons already destroyed.
            seen.clear();
            for (auto& n : watched)
                if (n) seen.push_back(n->position());
        }
    };
    auto* peek = scene.CreateNode("peek")->AddComponent<LatePeek>();
    peek->watched = icons;
    // 9 + 17 = 26 frames, one short of the landing.
    Frames(17);
    for (auto& icon : icons) EXPECT_TRUE(icon) << "still flying in frame 26";
    Frames(1);
    ASSERT_EQ(peek->seen.size(), 10u);
    for (const glm::vec3& p : peek->seen) EXPECT_NEAR(glm::distance(p, end), 0.0f, 1e-2f);
    EXPECT_EQ(parent->childCount(), 0);
}

TEST_F(TweenClassTest, MissingTargetsStartNothing) {
    EXPECT_FALSE(TweenClass::TweenBedRoom(nullptr, 0).IsAlive());
    EXPECT_FALSE(TweenClass::TweenBoard(nullptr, 0).IsAlive());
    EXPECT_FALSE(TweenClass::TweenBack(nullptr, 2, 1).IsAlive());
    EXPECT_FALSE(TweenClass::TweenColorBack(nullptr, 0.5f, 1).IsAlive());
    EXPECT_FALSE(TweenClass::TweenAlpha(nullptr, 1, 0).IsAlive());
    EXPECT_FALSE(TweenClass::TweenYazi(nullptr).IsAlive());
    EXPECT_FALSE(TweenClass::TextNum(nullptr, 0, 1, 1, 0, nullptr, nullptr, "").IsAlive());
    EXPECT_FALSE(TweenClass::ImageFillAmount(nullptr, 1, 1, nullptr).IsAlive());
    // Capturing starts after the other calls, so the one line counted belongs to CreateGoldIcon.
    LogCapture log;
    TweenClass::CreateGoldIcon({}, {}, nullptr, "UI/Icon/coin", 1);
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(TweenManager::Get().tweenCount(), 0);
}

}  // namespace
}  // namespace wm::test
