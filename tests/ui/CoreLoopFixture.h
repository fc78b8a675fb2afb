// Test fixture of the core loop screens: tables built in code, the player state on a temporary
// save, the language in English, a street manager with hand-placed plots, the screen manager with
// the screens the scene assembly builds, and probes for the host bridge and the small pop-ups.
// Buttons are pressed by real taps at their screen rectangles, through the frame loop.
#pragma once

#include <algorithm>
#include <memory>
#include <variant>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "activities/SideScreenLinks.h"
#include "config/ProtobufMsg.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SavedState.h"
#include "engine/store/TempFolder.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "fixtures/RecordingHost.h"
#include "locale/LanguageMgr.h"
#include "platform/HostActivity.h"
#include "platform/HostCall.h"
#include "platform/HostMessageQueue.h"
#include "player/GameData.h"
#include "player/MoneySource.h"
#include "player/MoneyType.h"
#include "scene/CoreLoopScreens.h"
#include "scene/HostLinks.h"
#include "scene/ModelLinks.h"
#include "scene/PopupScreens.h"
#include "street/GroundItem.h"
#include "street/PlanMgr.h"
#include "ui/UIMoney.h"
#include "ui/UIMoney2.h"
#include "ui/UINotEnough.h"
#include "ui/UIRoot.h"
#include "ui/UITip.h"

namespace wm::test {

using Lines = std::vector<std::string>;

// The phone's host: notes every bridge call and has a rewarded video ready.
struct PhoneHost : RecordingHost {
    // The analytics events sent, "action label", in order.
    Lines Events() const {
        Lines events;
        for (const auto& c : calls)
            if (c.rfind("TrelkLog ", 0) == 0 && c.rfind("TrelkLog Reward", 0) != 0) events.push_back(c.substr(9));
        return events;
    }
    std::string LastEvent() const {
        const Lines events = Events();
        return events.empty() ? std::string("<none>") : events.back();
    }
};

// The street manager, counting how often a closing screen asks the tutorial for its next step.
class CountingPlanMgr : public PlanMgr {
    WM_COMPONENT(CountingPlanMgr)
public:
    int guideAsks = 0;
    void UpdateGuideWhileCloseUI() override {
        ++guideAsks;
        PlanMgr::UpdateGuideWhileCloseUI();
    }
};

struct CoreLoopFixture : ::testing::Test {
    static constexpr int kKinds = 6;
    static constexpr int kLevels = 6;

    TempFolder folder;
    Engine engine;
    std::unique_ptr<SavedState> store;
    ProtobufMsg tables;
    Scene* scene = nullptr;
    GameData* data = nullptr;
    CountingPlanMgr* plan = nullptr;
    Canvas* canvas = nullptr;
    UIRoot* root = nullptr;
    PhoneHost phone;
    HostCall* host = nullptr;

    CoreLoopFixture() {
        ProtobufMsg::Instance = &tables;
        engine.clock.SetText("2026-12-23 10:00:00");
        store = std::make_unique<SavedState>(folder.File("save.db"));
        store->Attach(engine);
        TweenManager::Get();
        EventSystem::current();  // taps reach the buttons through it
        FillTables();
        for (int kind = 0; kind < kKinds; ++kind)
            for (int model = 0; model <= 9; ++model) {
                const std::string path = "Building/" + std::to_string(kind) + "/" + std::to_string(model);
                if (!Resources::Exists(path)) Resources::Register(path, std::make_unique<Node>("model"));
            }
        scene = &engine.SetActiveScene(std::make_unique<Scene>("UI"));
        PlayerPrefs::SetString("Language", "en");
        data = scene->CreateNode("GameData")->AddComponent<GameData>();
        ModelLinks::Connect(*data);
        scene->CreateNode("LanguageMgr")->AddComponent<LanguageMgr>();
        HostActivity::SetCurrent(&phone);
        host = scene->CreateNode("HostCall")->AddComponent<HostCall>();
        HostLinks::Connect(*host);
        canvas = scene->CreateNode("Canvas")->AddComponent<Canvas>();
        root = canvas->node()->AddChild("UIRoot")->AddComponent<UIRoot>();
        SideScreenLinks::Connect(*root);
        CoreLoopScreens::Build(*root);
        PopupScreens::Build(*root);
        Node* street = scene->CreateNode("PlanMgr");
        plan = street->AddComponent<CountingPlanMgr>();
        plan->effectNode = street->AddChild("effectNode");
        engine.StepFixed();
    }
    ~CoreLoopFixture() override {
        engine.SetActiveScene(std::make_unique<Scene>("empty"));
        HostActivity::SetCurrent(nullptr);
        ProtobufMsg::Instance = nullptr;
    }

    // The host's answer to the rewarded video asked for last, delivered by name as a phone's.
    void VideoEnds(bool watched) {
        HostMessageQueue::Get()->Send("HostCall", watched ? "RewardSuccessAndroid" : "RewardFailedAndroid", {});
        Frames(1);
    }
    std::string TipShown() const { return root->uiTip->node()->activeSelf() ? root->uiTip->textTip->text() : ""; }

    // --- tables
    void FillTables() {
        for (int i = 0; i < 300; ++i) tables.language.add_items()->set_string_en("#" + std::to_string(i));
        Text(212, "Capacity:_ people");
        Text(213, "Spend:_ each");
        Text(214, "Service:_ s");
        Text(216, "+_");
        Text(217, "+_");
        Text(218, "-_ s");
        Text(215, "Change");
        Text(219, "New look");
        Text(70, "Sell for _ gold?");
        Text(72, "Open it for _ diamonds");
        Text(286, "Open it for _ gold");
        Text(246, "Diamonds");
        Text(84, "Power");
        Text(96, "d");
        Text(97, "h");
        Text(98, "m");
        Text(251, "Not enough gold");
        Text(103, "The street has enough of these");
        auto* open = tables.levelopen.add_items();
        open->set_levellimit(5);
        open->set_peoplemulti(1.0f);
        for (int i = 0; i < kLevels; ++i) {
            auto* level = tables.level.add_items();
            level->set_exp(100);
            level->set_award(10 * (i + 1));
            level->set_openguestproperty(1 + i / 2);  // roles 1,1,2,2,3,3
            level->set_offline(1.0f);
        }
        tables.newcity.add_items()->set_levelmultiply(1.0f);
        tables.newcity.add_items()->set_levelmultiply(1.5f);
        tables.guestnum.add_items()->set_guestnumproperty(0);
        for (int i = 0; i < 5; ++i) tables.person.add_items()->set_consumerpower(100 * (i + 1));
        for (int i = 0; i < kKinds; ++i) House();
        Site(0, 500);   // gold
        Site(2, 20);    // diamonds
        Site(1, 300);   // smile coins
        Site(0, 800);
        for (int i = 0; i < 12; ++i) tables.sound.add_items()->set_id(100 + i);
    }
    void Text(int id, const std::string& en) { tables.language.mutable_items(id)->set_string_en(en); }
    // Every kind: costs 1000, may stand 3 times (mission 0), ten reform levels over five models.
    tessaline::HOUSE& House() {
        auto* h = tables.house.add_items();
        h->set_name(tables.house.items_size() - 1);
        h->set_needgold(1000);
        h->set_score(7);
        h->set_buildvalue("3_1");
        h->set_reform("0_0_1_1_2_2_3_3_4_4");
        h->set_reformgold(200);
        h->set_reformmulti(2.0f);
        h->set_capacitystart(3);
        h->set_capcity(1.0f);
        h->set_capcitygold(101);
        h->set_capcitymulti(1.0f);
        h->set_earningstart(100);
        h->set_shoppower(1.0f);
        h->set_shoppowergold(50);
        h->set_shoppowermulti(1.0f);
        h->set_timestart(10);
        h->set_waittime(0.5f);
        h->set_waittimegold(70);
        h->set_waittimemulti(1.0f);
        return *h;
    }
    void Site(int coin, long long number) {
        auto* s = tables.site.add_items();
        s->set_coin(coin);
        s->set_number(number);
    }

    // --- the street
    // A plot at x = 3 * index; with a kind, a building of that kind stands on it.
    GroundItem* Plot(int state, int buildingId = -1) {
        const int index = int(plan->grounds.size());
        Node* n = scene->CreateNode("plot" + std::to_string(index));
        n->SetPosition({3.0f * float(index), 0.0f, 0.0f});
        auto* g = n->AddComponent<GroundItem>();
        g->groundIndex = index;
        g->groundState = GroundState(state);
        plan->grounds.emplace_back(g);
        if (buildingId >= 0) {
            g->buildingId = buildingId;
            g->uuid = index;
            plan->GenerateBuilding(*g, true);
        }
        return g;
    }
    void SetGold(std::int64_t gold) { SetMoney(MoneyType::Gold, gold); }
    void SetMoney(int type, std::int64_t amount) {
        data->SaveMoney(type, amount - data->GetMoney(type), MoneySource::Developer);
    }
    std::int64_t Money(int type) const { return data->GetMoney(type); }

    // --- the screens
    Node* Find(const std::string& path) const { return root->node()->Find(path); }
    template <class T> T* Get(const std::string& path) const {
        Node* n = Find(path);
        return n ? n->GetComponent<T>() : nullptr;
    }
    std::string TextOf(const std::string& path) const {
        auto* t = Get<wm::Text>(path);
        return t ? t->text() : "<no text at " + path + ">";
    }
    bool IsOpen(const UIBase* screen) const {
        for (const auto& s : root->openList)
            if (s == screen) return true;
        return false;
    }
    // A tap at the centre of the button at `path` (under UIRoot), and the frames it shows in.
    void Tap(const std::string& path) {
        Node* n = Find(path);
        ASSERT_NE(n, nullptr) << path;
        TapNode(n);
    }
    void TapNode(Node* n) {
        ASSERT_TRUE(n->activeInHierarchy()) << n->name() << " is not shown";
        Frames(1);  // lay out what the last frame changed
        const glm::vec2 at = RectTransform::Of(n)->screenRect().center();
        Input::Get().Tap(at);
        Frames(2);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.StepFixed();
    }
    void Seconds(float s) { Frames(int(s * 60.0f + 0.5f)); }
};

}  // namespace wm::test
