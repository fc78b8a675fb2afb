// StreetScene: the street's part of the main scene.
#include "scene/StreetScene.h"

#include <algorithm>

#include "config/ProtobufMsg.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "engine/world/MeshRenderer.h"
#include "scene/CityMaps.h"
#include "scene/GroundTint.h"
#include "scene/StreetEffects.h"
#include "scene/StreetLayout.h"
#include "scene/StreetNavigation.h"
#include "scene/StreetScenery.h"
#include "scene/StreetTemplates.h"
#include "scene/art/StreetArt.h"
#include "scene/VehicleRig.h"
#include "scene/WalkerRig.h"
#include "street/CameraController.h"
#include "street/GameMgr.h"
#include "street/PlanMgr.h"

namespace wm {

namespace {

// How far down its road the car people's bus stops to unload (the street manager's first move).
constexpr float kBusUnloadAt = 3.0f;

// Assembles the street's nodes in the main scene and connects them to the street manager. Build
// creates the game manager and navigation first, then the camera, scenery and overlay canvas, and
// passes the camera controller, canvas and overlay nodes on to PlanMgr. Plots, ends, starts and
// the vehicle stop become marker nodes placed by StreetLayout. The templates and effects come last
// because both look for the PlanMgr and fill or read its fields.
Node* FullScreen(Node* parent, const char* name) {
    Node* n = parent->AddChild(name);
    RectTransform::Of(n)->SetLayout(glm::vec2(0.0f), glm::vec2(1.0f), glm::vec2(0.0f), glm::vec2(0.0f));
    return n;
}

// Returns the controller because Build still has to give it the audio listener point, which exists
// only after the canvas does.
CameraController* AddCamera(Scene& scene) {
    Node* rig = scene.CreateNode("cameraRig");
    rig->SetPosition(StreetLayout::RigPosition());
    rig->SetEulerAngles(StreetLayout::RigEulerAngles());
    Node* cameraNode = rig->AddChild("playerCamera");
    cameraNode->tag = Camera::kMainCameraTag;
    // Moving back 60 along the tilted view keeps the rig's own point in the screen centre at local
    // y 0; the y of 2 starts the view at the top of the street.
    cameraNode->SetLocalPosition({0.0f, 2.0f, -StreetLayout::kCameraDistance});
    auto* camera = cameraNode->AddComponent<Camera>();
    camera->fieldOfView = StreetLayout::kCameraFov;
    camera->farClipPlane = 200.0f;
    StreetScenery::Frame(*camera);
    auto* controller = cameraNode->AddComponent<CameraController>();
    controller->playerCamera = camera;
    Node* listener = scene.CreateNode("audioListener3D");
    listener->AddComponent<AudioListener>();
    controller->audioListener3D = listener;
    return controller;
}

// The superstar's stage inside the street's first bend, in sight when the street opens: shut
// behind its curtain, or, during a show, open and lit with the star on it.
void AddStage(PlanMgr& plan) {
    Node* holder = plan.node()->AddChild("superStage");
    holder->SetPosition(StreetLayout::StagePosition());
    holder->SetLocalEulerAngles({0.0f, StreetLayout::kStageYaw, 0.0f});
    Node* closed = holder->AddChild("stageClosed");
    closed->AddComponent<MeshRenderer>(StreetArt::kStageClosed);
    Node* open = holder->AddChild("stageOpen");
    open->AddComponent<MeshRenderer>(StreetArt::kStageOpen);
    // The last role, the most dressed-up figure, faces the road from the stage's middle.
    const ProtobufMsg* tables = ProtobufMsg::Instance;
    const int role = tables ? std::max(tables->person.items_size() - 1, 0) : 0;
    WalkerRig star = WalkerRig::Build(open, "superstar", role);
    star.root->SetLocalPosition({0.0f, 0.25f, 0.05f});
    star.Stride(18.0f);
    open->SetActive(false);
    plan.super = {Ref<Node>(open)};
    plan.showHidden = {Ref<Node>(closed)};
}

}  // namespace

void StreetScene::Build(Scene& scene) {
    scene.CreateNode("GameMgr")->AddComponent<GameMgr>();
    scene.CreateNode("StreetNavigation")->AddComponent<StreetNavigation>();
    CameraController* camera = AddCamera(scene);
    Node* scenery = StreetScenery::Build(scene);

    // Overlays above shops and walkers draw under the screens.
    Node* canvasNode = scene.CreateNode("StreetCanvas");
    auto* canvas = canvasNode->AddComponent<Canvas>();
    canvas->sortingOrder = -10;
    Node* hpNode = FullScreen(canvasNode, "hpNode");
    Node* levelNote = FullScreen(canvasNode, "levelNote");
    Node* listenerPoint = FullScreen(canvasNode, "audioListener");
    RectTransform::Of(listenerPoint)->SetLayout(glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(0.0f));
    camera->audioListener = listenerPoint;

    Node* planNode = scene.CreateNode("PlanMgr");
    auto* plan = planNode->AddComponent<PlanMgr>();
    plan->playerCamera = camera;
    plan->uiCanvas = canvas;
    plan->hpNode = hpNode;
    plan->levelNote = levelNote;
    plan->effectNode = planNode->AddChild("effectNode");
    plan->peopleNode = planNode->AddChild("peopleNode");
    Node* ground = planNode->AddChild("growPos");
    for (int i = 0; i < StreetLayout::kPlots; ++i) {
        Node* p = ground->AddChild("growPos" + std::to_string(i));
        p->SetPosition(StreetLayout::PlotPosition(i));
        plan->growPos.emplace_back(p);
    }
    Node* ends = planNode->AddChild("endPosList");
    for (int i = 0; i < StreetLayout::kEnds; ++i) {
        Node* e = ends->AddChild("endPos" + std::to_string(i));
        e->SetPosition(StreetLayout::EndPosition(i));
        plan->endPosList.emplace_back(e);
    }
    plan->endTransform = plan->endPosList[0];
    plan->startTransform = planNode->AddChild("startTransform");
    plan->startTransform->SetPosition(StreetLayout::StartPosition(0));
    plan->startTransform2 = planNode->AddChild("startTransform2");
    plan->startTransform2->SetPosition(StreetLayout::StartPosition(1));
    planNode->AddChild("drivePos")->SetPosition(StreetLayout::DrivePosition());
    // The car people's bus starts at the first bend, where the long run begins, and drives down it:
    // its tweens move it along its road's -z, 3 units to the drive point where it unloads, then on
    // off the screen. It faces -z, the way it drives.
    Node* busRoad = planNode->AddChild("carPeopleRoad");
    busRoad->SetPosition(StreetLayout::DrivePosition() + glm::vec3(kBusUnloadAt, 0.0f, 0.0f));
    busRoad->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    plan->carPeople = busRoad->AddChild("carPeople");
    plan->carPeople->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    plan->carPeople->AddComponent<MeshRenderer>(StreetArt::kPeopleBus);
    VehicleRig::AddWheels(plan->carPeople.Get(), 2);  // the bus
    plan->carPeople->SetActive(false);
    planNode->AddChild("earth");
    AddStage(*plan);

    // Built last: its creation step reads the tables and wires the templates into the manager.
    scene.CreateNode("StreetTemplates")->AddComponent<StreetTemplates>();
    scene.CreateNode("StreetEffects")->AddComponent<StreetEffects>();
    // The cities' maps, also built from the tables.
    auto* maps = scene.CreateNode("CityMaps")->AddComponent<CityMaps>();
    maps->scenery = scenery;
    maps->tint = camera->node()->GetComponent<GroundTint>();
}

}  // namespace wm
