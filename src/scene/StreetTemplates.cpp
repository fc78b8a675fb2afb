// StreetTemplates: every template of the street as nodes with components.
#include "scene/StreetTemplates.h"

#include <algorithm>
#include <memory>
#include <string>

#include "config/ProtobufMsg.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Animator.h"
#include "engine/world/AnimatorController.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/ParticleEmitter.h"
#include "scene/PictureCatalog.h"
#include "scene/StreetLayout.h"
#include "scene/VehicleRig.h"
#include "scene/WalkerRig.h"
#include "scene/art/StreetArt.h"
#include "street/AnimatorAction.h"
#include "street/BuildingUIController.h"
#include "street/EffectController.h"
#include "street/EffectControllerTest.h"
#include "street/EffectMgr.h"
#include "street/GarbageController.h"
#include "street/GroundItem.h"
#include "street/HPController.h"
#include "street/IncomeItem.h"
#include "street/IncomeMgr.h"
#include "street/PeopleController.h"
#include "street/PlanMgr.h"
#include "street/UIBuildingLock.h"
#include "street/WalkerPose.h"
#include "ui/UIMain.h"
#include "ui/UIRoot.h"

namespace wm {

namespace {

// Builds the inactive originals of the street's objects for the street manager, and registers the
// building models under resource paths. Awake switches its own node off and finds the PlanMgr;
// Wire then registers meshes, models and pictures from the config tables and puts the results of
// the Build methods into the manager's fields. The helpers at the top make mesh nodes, centred UI
// rectangles, pictures and animator controllers for those methods. Parts that show only in some
// situations are built switched off. List positions serve as role and kind numbers, so the order
// of filling matters.
Node* Mesh(Node* parent, const std::string& name, const std::string& mesh) {
    Node* n = parent->AddChild(name);
    n->AddComponent<MeshRenderer>(mesh);
    return n;
}

// Both anchors are the parent's centre, so position is an offset from there and size does not
// stretch with the parent.
Node* UIRect(Node* parent, const std::string& name, glm::vec2 position, glm::vec2 size) {
    Node* n = parent->AddChild(name);
    RectTransform* rt = RectTransform::Of(n);
    rt->SetLayout(glm::vec2(0.5f), glm::vec2(0.5f), position, size);
    return n;
}

// A picture that taps pass through: only buttons catch the pointer over the street.
Image* Picture(Node* parent, const std::string& name, glm::vec2 position, glm::vec2 size, const std::string& sprite,
               bool hit = false) {
    Image* image = UIRect(parent, name, position, size)->AddComponent<Image>(sprite);
    image->raycastTarget = hit;
    return image;
}

// Integer "state": 2 sinks the building (BuildingDownStart, then BuildingDown swaps the model at
// the bottom), rises it (BuildingUp back at 0); 51 is the upgrade pop, which settles at 50.
std::shared_ptr<const AnimatorController> BuildingController() {
    static std::shared_ptr<const AnimatorController> shared = [] {
        auto c = std::make_shared<AnimatorController>();
        c->AddParameter("state", 0);
        c->AddState("Idle", AnimationClip{"Idle", 1.0f, true, {}});
        c->AddState("Down",
                    AnimationClip{"Down",
                                  0.5f,
                                  false,
                                  {AnimationEvent(0.0f, "BuildingDownStart"), AnimationEvent(0.5f, "BuildingDown")}});
        c->AddState("Up", AnimationClip{"Up", 0.5f, false, {AnimationEvent(0.5f, "BuildingUp")}});
        c->AddState("Pop", AnimationClip{"Pop", 0.3f, false, {AnimationEvent(0.3f, "BuildingUp")}});
        c->AddTransition("Idle", "Down", {{"state", AnimatorConditionMode::Equals, 2}});
        c->AddTransition("Down", "Up", {}, true, 1.0f);
        c->AddTransition("Up", "Idle", {}, true, 1.0f);
        c->AddTransition("Idle", "Pop", {{"state", AnimatorConditionMode::Equals, 51}});
        c->AddTransition("Pop", "Idle", {}, true, 1.0f);
        return std::shared_ptr<const AnimatorController>(std::move(c));
    }();
    return shared;
}

// The for-sale sign bobs while the player can pay for the plot.
std::shared_ptr<const AnimatorController> SignController() {
    static std::shared_ptr<const AnimatorController> shared = [] {
        auto c = std::make_shared<AnimatorController>();
        // No parameter and no transition: the bob runs while the Animator is enabled, and
        // BuildPlot creates it disabled.
        c->AddState("Bob", AnimationClip{"Bob", 1.0f, true, {}});
        return std::shared_ptr<const AnimatorController>(std::move(c));
    }();
    return shared;
}

// Walkers that animate by parameter: the thief ("player": 0 walk, 3 rob, 5 caught) and the badge.
std::shared_ptr<const AnimatorController> ParameterController(const char* parameter) {
    // Made anew per call, since the parameter's name differs. No transition tests the parameter,
    // so the Loop state runs on whatever its value.
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter(parameter, 0);
    c->AddState("Loop", AnimationClip{"Loop", 1.0f, true, {}});
    return c;
}

}  // namespace

Node* StreetTemplates::BuildPlot(Node* parent) {
    Node* n = parent->AddChild("groundItem");
    auto* plot = n->AddComponent<GroundItem>();
    n->AddComponent<BoxCollider>(
        glm::vec3(0.0f, StreetLayout::kPlotHeight / 2 - 0.05f, 0.0f),
        glm::vec3(StreetLayout::kPlotSize, StreetLayout::kPlotHeight, StreetLayout::kPlotSize));
    const char* views[GroundItem::kStateViews] = {"unopened", "forSale", "owned", "locked"};
    for (int i = 0; i < GroundItem::kStateViews; ++i) {
        Node* view = Mesh(n, views[i], std::string("Street/Plot/") + views[i]);
        view->SetActive(false);
        plot->other[i] = view;
    }
    Node* sign = Mesh(plot->other[1].Get(), "sign", "Street/Plot/sign");
    sign->AddComponent<Animator>(SignController())->SetEnabled(false);
    Node* little = n->AddChild("littleObj");
    for (int i = 0; i < kDecorations; ++i)
        Mesh(little, "decoration" + std::to_string(i), "Street/Decoration/" + std::to_string(i))->SetActive(false);
    plot->littleObj = little;
    Node* sale = n->AddChild("saleObj");
    Mesh(sale, "saleSign", "Street/Plot/saleSign")->AddComponent<Animator>(ParameterController("state"));
    sale->SetActive(false);
    plot->saleObj = sale;
    plot->balloon = Mesh(n, "balloon", "Street/Plot/balloon");
    plot->balloon->SetActive(false);
    plot->effectwood = Mesh(n, "effectwood", "Street/Plot/wood");
    plot->effectwood->SetActive(false);
    plot->moveObj = Mesh(n, "moveObj", "Street/Plot/moveHandle");
    plot->moveObj->SetActive(false);
    return n;
}

Node* StreetTemplates::BuildOverlay(Node* parent) {
    Node* n = UIRect(parent, "levelItem", {0, 0}, {120, 80});
    auto* ui = n->AddComponent<BuildingUIController>();
    // Nothing reads the big arrow: it stays folded away, and the reform markers (canLevelUp)
    // say when a reform is affordable.
    ui->levelUp = Picture(n, "levelUp", {0, 30}, {40, 40}, "UI/Street/levelUp");
    ui->levelUp->node()->SetActive(false);
    ui->backLevel = Picture(n, "backLevel", {-40, 0}, {36, 36}, "UI/Street/levelBack");
    ui->level = UIRect(ui->backLevel->node(), "level", {0, 0}, {36, 36})->AddComponent<Text>("1");
    ui->level->raycastTarget = false;
    // The offer badge (shown only while an offer waits) sits up and to the right, clear of the
    // level, the seats and the offer's bar below them.
    Image* badge = Picture(n, "click", {46, 24}, {44, 44}, "UI/Street/offer", true);
    ui->click = badge->node()->AddComponent<Button>();
    ui->saleObj = Picture(badge->node(), "saleObj", {0, 0}, {44, 44}, "UI/Icon/sale")->node();
    badge->node()->SetActive(false);
    ui->saleObj->SetActive(false);
    ui->sale = Picture(n, "sale", {0, -44}, {90, 10}, "UI/Shop/bar");
    ui->sale->type = Image::Type::Filled;
    ui->sale->fillMethod = Image::FillMethod::Horizontal;
    ui->lockIma = Picture(n, "lockIma", {0, 0}, {40, 40}, "UI/Build/lock");
    ui->lockIma->node()->SetActive(false);
    ui->peoplesGrid = UIRect(n, "peoplesGrid", {0, -14}, {110, 16});
    for (int i = 0; i < 3; ++i) {
        Node* marker = Picture(n, "canLevelUp" + std::to_string(i), {-20.0f + 20.0f * float(i), 44}, {16, 16},
                               "UI/Street/canLevelUp")
                           ->node();
        marker->SetActive(false);
        ui->canLevelUp.emplace_back(marker);
    }
    return n;
}

// The occupied picture lies over the seat at the same size and starts hidden, so showing a taken
// seat means switching on the child.
Node* StreetTemplates::BuildPeopleCount(Node* parent) {
    Image* slot = Picture(parent, "uiPeopleCount", {0, 0}, {12, 12}, "UI/Street/seat");
    Picture(slot->node(), "occupied", {0, 0}, {12, 12}, "UI/Street/seatTaken")->node()->SetActive(false);
    return slot->node();
}

Node* StreetTemplates::BuildLockOverlay(Node* parent) {
    Node* n = Picture(parent, "uiBuildingLock", {0, 0}, {64, 64}, "UI/Build/lock")->node();
    n->AddComponent<UIBuildingLock>();
    return n;
}

Node* StreetTemplates::BuildHealthBar(Node* parent) {
    Node* n = UIRect(parent, "hpItem", {0, 0}, {60, 10});
    auto* hp = n->AddComponent<HPController>();
    Image* back = Picture(n, "background", {0, 0}, {60, 10}, "UI/Street/hpBack");
    hp->hp = Picture(back->node(), "hp", {0, 0}, {58, 8}, "UI/Street/hp");
    hp->hp->type = Image::Type::Filled;
    hp->hp->fillMethod = Image::FillMethod::Horizontal;
    // The shield over a thief takes taps: over a robbing one it catches him at once, over a
    // prowling one ("tapMe", from the moment he shows up) it counts as a tap on him.
    const char* icons[] = {"spent", "robbed", "catch", "tapMe"};
    const char* sprites[] = {"UI/Street/spent", "UI/Street/robbed", "UI/Street/catch", "UI/Street/catch"};
    for (int i = 0; i < 4; ++i) {
        const bool taps = i >= 2;
        Image* icon = Picture(n, icons[i], {0, 20}, {32, 32}, sprites[i], taps);
        if (taps) icon->node()->AddComponent<Button>();
        icon->node()->SetActive(false);
        hp->icons.emplace_back(icon);
    }
    hp->slider = UIRect(n, "slider", {0, -8}, {60, 4});
    return n;
}

Node* StreetTemplates::BuildIncomeLabel(Node* parent) {
    Node* n = UIRect(parent, "incomeItem", {0, 0}, {160, 40});
    // Centred on a dark pill that the label sizes to its number.
    Image* pill = Picture(n, "backing", {0, 0}, {80, 38}, "UI/Kit/pill");
    pill->type = Image::Type::Sliced;
    pill->color = glm::vec4(0.10f, 0.09f, 0.18f, 0.62f);
    Text* text = UIRect(n, "incomeNumber", {0, 0}, {160, 40})->AddComponent<Text>("+0");
    text->raycastTarget = false;
    text->alignment = TextAnchor::MiddleCenter;
    auto* item = n->AddComponent<IncomeItem>();
    item->incomeNumber = text;
    item->backing = pill;
    return n;
}

// Wire calls this once per role in the person table. Role 0, the thief, gets an Animator and a
// collider for taps; higher roles get an idle texture instead.
Node* StreetTemplates::BuildWalker(Node* parent, int role) {
    const WalkerRig rig = WalkerRig::Build(parent, "people" + std::to_string(role), role);
    Node* n = rig.root;
    n->AddComponent<PeopleController>();
    WalkerPose* pose = rig.AddPose();
    if (role > 0) pose->idleTexture = StreetArt::WalkerTexture(role, "idle");
    auto* agent = n->AddComponent<NavMeshAgent>();
    // Must agree with the radius the navigation mesh is shrunk by: a door path 1.4 wide then
    // leaves 1.0 for the walkers' centres.
    agent->SetRadius(0.2f);
    agent->SetAcceleration(8.0f);
    // Walkers stroll one way along a wide band and only separate from each other; full velocity
    // sampling would cost most of a frame with a few hundred of them.
    agent->SetObstacleAvoidance(NavMeshAgent::ObstacleAvoidance::None);
    if (role == 0) {
        // Only the thief takes taps; customers must not block each other's sideways shop search.
        rig.body->AddComponent<Animator>(ParameterController("player"));
        n->AddComponent<BoxCollider>(glm::vec3(0.0f, 0.5f, 0.0f), glm::vec3(0.6f, 1.0f, 0.6f));
    }
    return n;
}

Node* StreetTemplates::BuildCar(Node* parent, int kind) {
    Node* n =
        Mesh(parent, kind == 0 ? "moneyCar" : "blackCar", kind == 0 ? StreetArt::kMoneyCar : StreetArt::kBlackCar);
    VehicleRig::AddWheels(n, kind);
    n->AddComponent<PeopleController>()->isCar = true;
    n->AddComponent<NavMeshAgent>()->SetRadius(0.5f);
    return n;
}

Node* StreetTemplates::BuildGarbage(Node* parent, int kind) {
    Node* n = parent->AddChild("laji" + std::to_string(kind));
    Node* body = Mesh(n, "body", "Garbage/" + std::to_string(kind));
    // Collider and controller sit together on the body, so a hit on the box leads straight to the
    // GarbageController on the same node.
    body->AddComponent<BoxCollider>(glm::vec3(0.0f, 0.2f, 0.0f), glm::vec3(0.6f, 0.4f, 0.6f));
    body->AddComponent<GarbageController>();
    return n;
}

// A pool size of 1 or less adds EffectControllerTest, for effects that stand alone; the gold
// effect's 20 leaves it out.
Node* StreetTemplates::BuildEffect(Node* parent, const char* name, int effectId, int poolNumber) {
    Node* n = parent->AddChild(name);
    n->AddComponent<ParticleEmitter>();
    auto* effect = n->AddComponent<EffectController>();
    effect->effectId = effectId;
    effect->poolNumber = poolNumber;
    // Only the gold effect is pooled; every other one is created where it plays and removes itself.
    if (poolNumber <= 1) n->AddComponent<EffectControllerTest>();
    return n;
}

Node* StreetTemplates::BuildFireflies(Node* parent) {
    Node* n = parent->AddChild("effectLampyridae");
    // Warm specks that rise slowly from a wide patch, sway, twinkle and fade, all night long:
    // the street takes them away in the morning, so they neither stop nor remove themselves.
    auto* flies = n->AddComponent<ParticleEmitter>();
    flies->duration = 5.0f;
    flies->loop = true;
    flies->rateOverTime = 2.5f;
    // Out at once, so a night (or a save loaded at night) has fireflies from its first frame.
    flies->bursts = {{0.0f, 10}};
    flies->maxParticles = 40;
    flies->startLifetime = 8.0f;
    flies->startSpeed = 0.08f;
    flies->startSize = 0.16f;
    flies->endSize = 0.1f;
    flies->startColor = {1.0f, 0.95f, 0.45f, 1.0f};
    flies->endColor = {0.7f, 1.0f, 0.35f, 0.0f};
    flies->shapeAngle = 80.0f;
    flies->shapeRadius = 2.6f;
    flies->wander = 0.35f;
    flies->fadeIn = 1.0f;
    flies->twinkle = 0.45f;
    auto* effect = n->AddComponent<EffectController>();
    effect->effectId = kFireflyEffectId;
    effect->poolNumber = 1;
    return n;
}

void StreetTemplates::RegisterBuildingModels(int buildingTypes) {
    for (int id = 0; id < buildingTypes; ++id)
        for (int model = 0; model < kModelsPerBuilding; ++model) {
            const std::string path = "Building/" + std::to_string(id) + "/" + std::to_string(model);
            // A path that already exists keeps its model, so a second call registers no
            // duplicates.
            if (Resources::Exists(path)) continue;
            auto building = std::make_unique<Node>("buildingObj");
            building->AddComponent<MeshRenderer>(StreetArt::BuildingMesh(id, model));
            building->AddComponent<Animator>(BuildingController())->SetEnabled(false);
            building->AddComponent<AnimatorAction>();
            // Ownership moves to Resources; building is empty after this line.
            Resources::Register(path, std::move(building));
        }
}

// Switching its node off first means the templates built below it are inactive in the scene from
// the start. Without a PlanMgr it stops there and builds nothing.
void StreetTemplates::Awake() {
    node()->SetActive(false);
    PlanMgr* plan = PlanMgr::Instance;
    if (!plan)
        if (Node* planNode = node()->scene()->Find("PlanMgr")) plan = planNode->GetComponent<PlanMgr>();
    if (!plan) return;
    Wire(*plan);
}

void StreetTemplates::Wire(PlanMgr& plan) {
    Node* n = node();
    const auto* tables = ProtobufMsg::Instance;
    const int roles = tables ? tables->person.items_size() : 0;
    const int buildings = tables ? tables->house.items_size() : 0;
    const int cities = tables ? tables->newcity.items_size() : 0;
    StreetArt::RegisterMeshes(buildings, roles, std::max(cities, 1));
    RegisterBuildingModels(buildings);
    if (tables) PictureCatalog::Register(*tables);

    plan.groundItem = BuildPlot(n);
    // One landing mark for the whole street, in the scene rather than among the templates.
    if (!plan.moveTarget) {
        plan.moveTarget = Mesh(plan.node(), "moveTarget", "Street/Plot/moveTarget");
        plan.moveTarget->GetComponent<MeshRenderer>()->castShadows = false;
        plan.moveTarget->SetActive(false);
    }
    plan.levelItem = BuildOverlay(n);
    plan.uiBuildingLock = BuildLockOverlay(n);
    plan.hpItem = BuildHealthBar(n);
    plan.incomeItem = BuildIncomeLabel(n);
    plan.peoples.clear();
    for (int r = 0; r < roles; ++r) plan.peoples.emplace_back(BuildWalker(n, r));
    plan.cars = {BuildCar(n, 0), BuildCar(n, 1)};
    plan.garbage.templates.clear();
    for (int k = 0; k < kGarbageKinds; ++k) plan.garbage.templates.emplace_back(BuildGarbage(n, k));
    // The gold effect plays with every payment, so it is pooled; a busy street pays a few a second.
    plan.effectGold = BuildEffect(n, "effectGold", 1, 20);
    plan.effectBuildingChanged = BuildEffect(n, "effectBuildingChanged", 2, 1);
    plan.effectBuildingLevelUp = BuildEffect(n, "effectBuildingLevelUp", 3, 1);
    plan.effectBuildingChangedFireworks = BuildEffect(n, "effectBuildingChangedFireworks", 4, 1);
    plan.effectUIBuildingLevelUp = BuildEffect(n, "effectUIBuildingLevelUp", 5, 1);
    plan.effectLampyridae = BuildFireflies(n);
    plan.effectClick = BuildEffect(n, "effectClick", 7, 1);
    if (auto* labels = IncomeMgr::Instance; labels && !labels->income) labels->income = plan.incomeItem;
    if (auto* effects = EffectMgr::Instance; effects && !effects->node) effects->node = plan.effectNode;
    plan.walkTex.clear();
    plan.idleTex.clear();
    for (int r = 1; r < roles; ++r) {
        plan.walkTex.push_back(StreetArt::WalkerTexture(r, "walk"));
        plan.idleTex.push_back(StreetArt::WalkerTexture(r, "idle"));
    }
    if (auto* root = UIRoot::Instance; root && root->uiMain && !root->uiMain->uiPeopleCount)
        root->uiMain->uiPeopleCount = BuildPeopleCount(n);
}

}  // namespace wm
