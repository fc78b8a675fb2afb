// The tutorial in the window, played by scripts/window_tutorial.txt (the first-run guide, step by
// step) and scripts/window_introductions.txt (feature introductions on a played street), in
// English, Russian and Thai. At every step the target must be in full view, clear of the HUD's
// button columns and of the guide's bubble, the highlight's ring and the spotlight's hole must be
// one shape around the whole target, and the bubble must leave the title of the screen under it
// readable. Screenshots stay in window_play/<test>/.
#include "app/WindowPlay.h"
#include "locale/TextIds.h"
#include "ui/UIGuideView.h"

namespace wm {
namespace {

using namespace test;

struct Box {
    float l = 0, b = 0, r = 0, t = 0;
    bool empty() const { return r <= l || t <= b; }
};

Box ReadBox(const std::string& json, const std::string& key) {
    Box box;
    const std::string raw = Field(json, key);
    if (raw.size() < 2) return box;
    std::sscanf(raw.c_str(), "[%f,%f,%f,%f]", &box.l, &box.b, &box.r, &box.t);
    return box;
}

std::string FrameOf(const std::string& line) {
    const auto at = line.find("\"guide_frame\":");
    return at == std::string::npos ? std::string() : line.substr(at);
}

bool Overlap(const Box& a, const Box& c) {
    if (a.empty() || c.empty()) return false;
    return std::min(a.r, c.r) - std::max(a.l, c.l) > 1.0f && std::min(a.t, c.t) - std::max(a.b, c.b) > 1.0f;
}

bool Inside(const Box& in, const Box& out) {
    return in.l >= out.l - 0.5f && in.b >= out.b - 0.5f && in.r <= out.r + 0.5f && in.t <= out.t + 0.5f;
}

std::string Show(const Box& b) {
    return "[" + std::to_string(int(b.l)) + "," + std::to_string(int(b.b)) + "," + std::to_string(int(b.r)) + "," +
           std::to_string(int(b.t)) + "]";
}

// Every rule of a step's framing, for the state line `line` of step `step`.
void ExpectFramed(const std::string& line, const std::string& what) {
    const int step = int(Number(line, "guide"));
    ASSERT_GE(step, 0) << what << ": no step showing\n" << line;
    const std::string frame = FrameOf(line);
    ASSERT_FALSE(frame.empty()) << what << ": the state line says nothing of the step's frame";
    const Box view = ReadBox(frame, "view"), target = ReadBox(frame, "target"), ring = ReadBox(frame, "ring");
    const Box hole = ReadBox(frame, "hole"), bubble = ReadBox(frame, "bubble"), title = ReadBox(frame, "title");
    const std::string where = what + " (step " + std::to_string(step) + ")";
    ASSERT_FALSE(view.empty()) << where;
    EXPECT_FALSE(bubble.empty()) << where << ": the guide shows no bubble";
    if (step == 0) return;  // the dimmed screen has no target
    ASSERT_FALSE(target.empty()) << where << ": no target on the screen";
    EXPECT_TRUE(Inside(target, view)) << where << ": target " << Show(target) << " runs off the screen " << Show(view);
    EXPECT_TRUE(Inside(target, ring)) << where << ": the ring " << Show(ring) << " sits on the target " << Show(target);
    EXPECT_TRUE(Inside(ring, view)) << where << ": the ring " << Show(ring) << " runs off the screen";
    EXPECT_NEAR(hole.l, ring.l, 1.0f) << where << ": hole " << Show(hole) << " ring " << Show(ring);
    EXPECT_NEAR(hole.r, ring.r, 1.0f) << where << ": hole " << Show(hole) << " ring " << Show(ring);
    EXPECT_NEAR(hole.b, ring.b, 1.0f) << where << ": hole " << Show(hole) << " ring " << Show(ring);
    EXPECT_NEAR(hole.t, ring.t, 1.0f) << where << ": hole " << Show(hole) << " ring " << Show(ring);
    EXPECT_FALSE(Overlap(bubble, ring)) << where << ": the bubble " << Show(bubble) << " covers the target's ring "
                                        << Show(ring);
    EXPECT_FALSE(Overlap(bubble, title)) << where << ": the bubble " << Show(bubble) << " covers the title "
                                         << Show(title);
    EXPECT_TRUE(Inside(bubble, view)) << where << ": the bubble " << Show(bubble) << " runs off the screen";
}

class WindowTutorialTest : public WindowPlay, public ::testing::WithParamInterface<const char*> {};

TEST_P(WindowTutorialTest, FirstRunGuideFramesEveryStepAndSaysWhatComesNext) {
    AppOptions options;
    options.lang = GetParam();
    WindowedResult run = Play("window_tutorial.txt", options);
    ASSERT_EQ(run.exitCode, 0) << run.failure << "\n" << printed_;
    const auto lines = StateLines(printed_);
    ASSERT_EQ(lines.size(), 9u) << printed_;
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(Number(lines[i], "guide"), i) << lines[i];
        ExpectFramed(lines[i], "first-run guide");
    }
    // The guide's last word: one message on what to aim for next, over the upgrade screen the
    // last step left open, that a tap anywhere puts away.
    EXPECT_EQ(Number(lines[7], "guide"), -1) << lines[7];
    EXPECT_EQ(Field(lines[7], "open_screens"), "[\"uiShop2\",\"uiGuideView\"]") << lines[7];
    ASSERT_NE(UIRoot::Instance, nullptr);
    ASSERT_NE(UIRoot::Instance->uiGuideView, nullptr);
    EXPECT_EQ(UIRoot::Instance->uiGuideView->tex->text(), LanguageMgr::Instance->GetById(kTextWellDoneYourShop));
    EXPECT_EQ(Field(lines[8], "open_screens"), "[\"uiShop2\"]") << lines[8];
    for (const char* name :
         {"step0.png", "step1.png", "step2.png", "step3.png", "step4.png", "step5.png", "step6.png", "step_done.png"})
        EXPECT_NE(Shot(name), nullptr) << name;
}

TEST_P(WindowTutorialTest, FeatureIntroductionsPointAtTheirThingInFullView) {
    AppOptions options = SkippingTheGuide();
    options.lang = GetParam();
    WindowedResult run = Play("window_introductions.txt", options, {}, [] {
        PresetPlayedStreet(10, 4, 2, {"garbageGuide", "saleGuide", "morePeopleGuide"});
        SaveRecords::SetAmount("Gold", 5000);
    });
    ASSERT_EQ(run.exitCode, 0) << run.failure << "\n" << printed_;
    const auto lines = StateLines(printed_);
    ASSERT_EQ(lines.size(), 4u) << printed_;
    std::set<long long> steps;
    for (int i = 0; i < 3; ++i) {
        steps.insert(Number(lines[i], "guide"));
        ExpectFramed(lines[i], "introduction " + std::to_string(i + 1));
    }
    EXPECT_EQ(steps, (std::set<long long>{9, 10, 13}));
    EXPECT_EQ(Number(lines[3], "guide"), -1) << lines[3];
}

// English, and the two languages whose texts run longest.
INSTANTIATE_TEST_SUITE_P(Languages, WindowTutorialTest, ::testing::Values("en", "russian", "thailand"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace wm
