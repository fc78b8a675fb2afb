// The host bridge on its own: what it answers reaches the game only as notices, in the order the
// screens act on them. Linked against the platform library alone, so the bridge cannot call a
// screen or the street behind their backs.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "platform/HostActivity.h"
#include "platform/HostCall.h"

namespace wm::test {
namespace {

using Lines = std::vector<std::string>;

// Call drops whatever it gets and CallBool answers from a flag, so nothing comes back on its own:
// each case plays the phone's reply by calling the HostCall methods itself.
struct Phone : HostActivity {
    bool rewardLoaded = true;
    void Call(const std::string&, const HostArgs&) override {}
    bool CallBool(const std::string& method, const HostArgs&) override {
        return method == "isRewardLoaded" ? rewardLoaded : false;
    }
};

// Every signal connected here appends to the one list, so a case checks the order between
// different signals as well as their arguments. tipShown with 163 becomes the line "tip 163".
struct HostNotices : ::testing::Test {
    Engine engine;
    Phone phone;
    HostCall* host = nullptr;
    Lines heard;

    HostNotices() {
        HostActivity::SetCurrent(&phone);
        host = engine.SetActiveScene(std::make_unique<Scene>("UI")).CreateNode("HostCall")->AddComponent<HostCall>();
        host->tipShown.Connect([this](int id) { heard.push_back("tip " + std::to_string(id)); });
        host->purchaseStarted.Connect([this] { heard.push_back("purchase started"); });
        host->purchaseAnswered.Connect([this] { heard.push_back("purchase answered"); });
        host->diamondPackPaid.Connect([this](int row) { heard.push_back("pack " + std::to_string(row)); });
        host->timePackagePaid.Connect([this] { heard.push_back("time package paid"); });
        host->timePackageGranted.Connect([this] { heard.push_back("time package granted"); });
        host->videoAnswered.Connect([this](bool ok) { heard.push_back(ok ? "video watched" : "video failed"); });
        host->advertClosed.Connect([this] { heard.push_back("advert closed"); });
    }
    // The current host is a global pointer to the phone member. This body runs before the members
    // are destroyed, so the pointer is gone before the phone is.
    ~HostNotices() override { HostActivity::SetCurrent(nullptr); }
};

TEST_F(HostNotices, EachAnswerIsANotice) {
    struct Case {
        const char* name;
        std::function<void(HostCall&, Phone&)> act;
        Lines expected;
    };
    // Failure and cancel are announced even though no case starts a purchase, while a success
    // without one gives no notice. The commas inside the lambdas run left to right, so the video
    // is asked for before it is answered.
    const std::vector<Case> cases = {
        {"no video ready", [](HostCall& h, Phone& p) { p.rewardLoaded = false, h.RewardVedio([] {}); }, {"tip 163"}},
        {"video watched",
         [](HostCall& h, Phone&) { h.RewardVedio([] {}), h.RewardSuccessAndroid(); },
         {"video watched"}},
        {"video failed", [](HostCall& h, Phone&) { h.RewardVedio([] {}), h.RewardFailedAndroid(); }, {"video failed"}},
        {"stray video answer", [](HostCall& h, Phone&) { h.RewardSuccessAndroid(); }, {}},
        {"advert closed", [](HostCall& h, Phone&) { h.InterstitialActionIOS(); }, {"advert closed"}},
        {"purchase failed", [](HostCall& h, Phone&) { h.onPayFailed(); }, {"tip 167", "purchase answered"}},
        {"purchase cancelled", [](HostCall& h, Phone&) { h.onPayCancel(); }, {"tip 168", "purchase answered"}},
        {"stray purchase success", [](HostCall& h, Phone&) { h.onPaySuccess(); }, {}},
    };
    // One HostCall serves all cases in turn, so what a case leaves waiting would reach the next.
    // The stray video answer relies on this: it follows a failed video and stays silent because
    // that failure used up the request.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        // The first case turns this off; without the reset the later videos would end in tip 163.
        phone.rewardLoaded = true;
        c.act(*host, phone);
        EXPECT_EQ(heard, c.expected);
    }
}

}  // namespace
}  // namespace wm::test
