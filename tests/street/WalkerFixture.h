// Test fixture of the walkers: a straight street 40 units long (walkers enter at x = 10
// and leave at x = -30, walking toward -x), plots beside it with shop boxes, small tables built in
// code, the player state on a temporary save, and the label, effect and bar templates.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/ProtobufMsg.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SavedState.h"
#include "engine/store/TempFolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/Animator.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Camera.h"
#include "engine/world/MeshRenderer.h"
#include "player/GameData.h"
#include "street/EffectController.h"
#include "street/EffectMgr.h"
#include "street/FPS.h"
#include "street/GarbageController.h"
#include "street/GroundItem.h"
#include "street/HPController.h"
#include "street/IncomeItem.h"
#include "street/IncomeMgr.h"
#include "street/PeopleController.h"
#include "street/PlanMgr.h"
#include "street/WalkerLinks.h"
#include "scene/ModelLinks.h"

namespace wm::test {

struct WalkerFixture : ::testing::Test {
    static constexpr float kStartX = 10.0f;
    static constexpr float kEndX = -30.0f;
    static constexpr int kGoldEffectId = 7;

    // ProtobufMsg::Instance points at this member, so code that reads the tables depends on the
    // fixture being alive.
    ProtobufMsg tables;
    TempFolder folder;
    Engine engine;
    std::unique_ptr<SavedState> store;
    NavMesh mesh;
    Scene* scene = nullptr;
    GameData* data = nullptr;
    PlanMgr* plan = nullptr;
    FPS* meter = nullptr;
    // Templates live outside the scene, so they are not stepped with it. The fixture owns them,
    // and they outlast the scene that the destructor replaces.
    std::vector<std::unique_ptr<Node>> templates;
    std::unique_ptr<NavCrowd> crowd;  // last: goes first, before the mesh and the engine

    WalkerFixture() {
        ProtobufMsg::Instance = &tables;
        WalkerLinks::Reset();
        PlanMgr::generateThiefStart = true;
        PlanMgr::personSwitch = false;  // customers are placed by each test
        engine.clock.SetText("2026-12-23 10:00:00");
        store = std::make_unique<SavedState>(folder.File("save.db"));
        store->Attach(engine);
        FillTables();
        NavMeshGeometry street;
        street.AddStrip({{kStartX + 2.0f, 0.0f}, {kEndX - 2.0f, 0.0f}}, 5.0f);
        EXPECT_TRUE(mesh.Build(street));
        crowd = std::make_unique<NavCrowd>(engine, mesh);
        scene = &engine.SetActiveScene(std::make_unique<Scene>("UI"));
        PlayerPrefs::SetInt("thiefGuide", 1);
        PlayerPrefs::SetInt("garbageGuide", 1);
        data = scene->CreateNode("GameData")->AddComponent<GameData>();
        ModelLinks::Connect(*data);
        BuildStreet();
    }
    ~WalkerFixture() override {
        engine.SetActiveScene(std::make_unique<Scene>("empty"));
        crowd.reset();
        ProtobufMsg::Instance = nullptr;
        WalkerLinks::Reset();
        PlanMgr::generateThiefStart = true;
        PlanMgr::personSwitch = true;
    }

    // --- tables: role 1 spends 250 and walks at 2; role 2 likes building type 1.
    void FillTables() {
        auto* open = tables.levelopen.add_items();
        open->set_peoplemulti(1.0f);
        // Sale offers and timed thieves stay locked: each test sets up its own doubles and thieves.
        open->set_saleopen(99);
        open->set_thiefopen(99);
        for (int i = 0; i < 5; ++i) tables.level.add_items()->set_exp(100);
        tables.guestnum.add_items()->set_guestnumproperty(0);
        // The order of these calls fixes the role numbers: the first row is role 0, and tests pass
        // that number to GeneratePerson or Customer.
        Role(0, 3.0f, 0, 99);    // the thief
        Role(250, 2.0f, 4, 99);  // an ordinary customer
        Role(250, 2.0f, 6, 1);   // a customer whose favourite shop is type 1
        // The two rows are building types 0 and 1, again numbered by their order.
        House(100, 3);
        House(100, 3);
        for (int i = 0; i < 12; ++i) tables.sound.add_items()->set_id(100 + i);
    }
    void Role(long long power, float speed, int praise, int store) {
        auto* r = tables.person.add_items();
        r->set_consumerpower(power);
        r->set_speed(speed);
        r->set_praisecoin(praise);
        // The building type this role prefers. The tables hold types 0 and 1, so 99 matches no
        // shop and means no favourite.
        r->set_store(store);
        // Equal weights, so no role is favoured when one is drawn by weight.
        r->set_weight(1);
    }
    // A shop earning `earning` per customer, `capacity` at once, 1 second of service.
    tessaline::HOUSE& House(long long earning, int capacity) {
        auto* h = tables.house.add_items();
        h->set_earningstart(earning);
        h->set_shoppower(1.0f);
        h->set_capacitystart(capacity);
        h->set_capcity(1.0f);
        h->set_timestart(1);
        h->set_waittime(0.0f);
        // Returned so that the caller can change single values of the new row.
        return *h;
    }

    Node* Template(const std::string& name) {
        templates.push_back(std::make_unique<Node>(name));
        return templates.back().get();
    }
    Node* WalkerTemplate(const std::string& name, bool thief) {
        Node* t = Template(name);
        t->AddComponent<MeshRenderer>("Walker/" + name);
        t->AddComponent<NavMeshAgent>();
        t->AddComponent<PeopleController>();
        if (thief) {
            auto controller = std::make_shared<AnimatorController>();
            controller->AddParameter("player", 0);
            controller->AddState("walk", AnimationClip{"walk", 1.0f, true, {}});
            t->AddChild("body")->AddComponent<Animator>(controller);
        }
        return t;
    }
    Node* BarTemplate() {
        Node* t = Template("hpItem");
        auto* hp = t->AddComponent<HPController>();
        Node* back = t->AddChild("back");
        hp->hp = back->AddChild("fill")->AddComponent<Image>();
        // spent, robbed, catch (robbing thief), tapMe (prowling thief): as the game's bar.
        for (int i = 0; i < 4; ++i) hp->icons.emplace_back(t->AddChild("icon" + std::to_string(i))->AddComponent<Image>());
        hp->icons[2]->node()->AddComponent<Button>();
        hp->icons[3]->node()->AddComponent<Button>();
        hp->slider = t->AddChild("slider");
        return t;
    }

    void BuildStreet() {
        Node* camera = scene->CreateNode("camera");
        camera->tag = Camera::kMainCameraTag;
        camera->SetPosition({-10.0f, 20.0f, -12.0f});
        camera->LookAt({-10.0f, 0.0f, 0.0f});
        camera->AddComponent<Camera>();

        Node* root = scene->CreateNode("PlanMgr");
        plan = root->AddComponent<PlanMgr>();
        plan->startTransform = scene->CreateNode("start");
        plan->startTransform->SetPosition({kStartX, 0.0f, 0.0f});
        plan->startTransform2 = scene->CreateNode("start2");
        plan->startTransform2->SetPosition({kStartX, 0.0f, 0.5f});
        plan->endTransform = scene->CreateNode("end");
        plan->endTransform->SetPosition({kEndX, 0.0f, 0.0f});
        plan->endPosList = {plan->endTransform, plan->endTransform, plan->endTransform, plan->endTransform};
        plan->peopleNode = scene->CreateNode("peopleNode");
        plan->hpNode = scene->CreateNode("hpNode");
        plan->levelNote = scene->CreateNode("levelNote");
        plan->effectNode = scene->CreateNode("effectNode");
        plan->peoples = {WalkerTemplate("thief", true), WalkerTemplate("walker1", false), WalkerTemplate("walker2", false)};
        plan->hpItem = BarTemplate();
        plan->walkTex = {"Walker/walk_1", "Walker/walk_2"};
        plan->idleTex = {"Walker/idle_1", "Walker/idle_2"};
        for (int i = 0; i < 3; ++i) {
            Node* g = Template("laji" + std::to_string(i));
            g->AddChild("box")->AddComponent<BoxCollider>(glm::vec3(0.0f), glm::vec3(0.5f));
            g->GetChild(0)->AddComponent<GarbageController>();
            plan->garbage.templates.emplace_back(g);
        }

        Node* gold = Template("effectGold");
        gold->AddComponent<EffectController>()->effectId = kGoldEffectId;
        gold->GetComponent<EffectController>()->poolNumber = 2;
        plan->effectGold = gold;
        auto* effects = scene->CreateNode("EffectMgr")->AddComponent<EffectMgr>();
        effects->node = scene->CreateNode("effectPool");
        meter = scene->CreateNode("FPS")->AddComponent<FPS>();
        plan->fps = meter;

        Node* label = Template("income");
        label->AddComponent<IncomeItem>()->incomeNumber = label->AddComponent<Text>();
        scene->CreateNode("IncomeMgr")->AddComponent<IncomeMgr>()->income = label;
        engine.StepFixed();  // first activation: the street's start-up, label pool, meter
    }

    // A plot beside the street at x; side +1 is the walkers' right (+z), -1 their left. Its door
    // (the node) is at the street's edge, one unit from the walking line; the shop box behind it.
    GroundItem* Plot(float x, int side, int buildingId, int uuid) {
        Node* n = scene->CreateNode("plot" + std::to_string(uuid));
        n->SetPosition({x, 0.0f, float(side)});
        n->AddComponent<BoxCollider>(glm::vec3(0.0f, 0.9f, 0.9f * float(side)), glm::vec3(1.6f, 1.8f, 1.2f));
        auto* g = n->AddComponent<GroundItem>();
        g->groundIndex = int(plan->grounds.size());
        g->groundState = GroundOwned;
        g->buildingId = buildingId;
        g->uuid = uuid;
        plan->grounds.emplace_back(g);
        return g;
    }

    PeopleController* Customer(int role, float x) {
        // Hands back a plain pointer; a test that goes on until the walker may have left should
        // keep it in a Ref.
        return plan->GeneratePerson(role, glm::vec3(x, 0.0f, 0.0f), false);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.StepFixed();
    }
    // Rounds to the nearest whole frame, so 0.2 seconds give 12 frames even if the product falls
    // slightly below 12.
    void Seconds(float s) { Frames(int(s * 60.0f + 0.5f)); }
    // Steps frames until `done` holds or `limit` frames passed; returns whether it held.
    template <class Done> bool FramesUntil(Done&& done, int limit = 60 * 60) {
        // The condition is checked before each step, so one that already holds costs no frame, and
        // once more after the last step. The default limit of 3600 frames is one minute.
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            engine.StepFixed();
        }
        return done();
    }
    std::int64_t Gold() const { return data->GetMoney(MoneyType::Gold); }
    std::int64_t Smiles() const { return data->GetMoney(MoneyType::Smile); }
    bool OnStreet(PeopleController* p) const {
        // Compares addresses without following p, so it can be asked about a walker that is
        // already gone. Thieves are kept in thiefController and are not found here.
        for (auto& r : plan->peoplesController)
            if (r.Get() == p) return true;
        return false;
    }
};

}  // namespace wm::test
