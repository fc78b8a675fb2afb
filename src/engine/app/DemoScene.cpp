// DemoScene: its procedural meshes, generated coin picture, world and HUD.
#include "engine/app/DemoScene.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/render/Bitmap.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/VectorPainter.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/Light.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/ParticleEmitter.h"

namespace wm {
namespace {

// Builds the demo from code alone, with no files of its own: meshes and a painted picture are put
// into Resources under names, and the nodes then refer to those names. For that reason the assets
// are registered before any node is made. The world nodes and the HUD share one scene, with the
// HUD parts gathered under a single canvas node and laid out for 720 x 1280.
std::shared_ptr<Bitmap> CoinPicture() {
    auto coin = std::make_shared<Bitmap>(64, 64);
    VectorPainter painter(*coin);
    // Radius 30 leaves a 2-pixel margin in the 64-pixel picture; the lighter disc of 24, painted
    // over it, leaves a 6-pixel darker rim.
    painter.Circle({32, 32}, 30, glm::vec4(0.85f, 0.55f, 0.05f, 1.0f));
    painter.Circle({32, 32}, 24, glm::vec4(1.0f, 0.80f, 0.15f, 1.0f));
    return coin;
}

// Pivot and anchors are all zero, so `bottomLeft` counts from the parent's lower-left corner and
// names the node's own lower-left corner.
void Place(Node* node, glm::vec2 bottomLeft, glm::vec2 size) {
    RectTransform* rt = RectTransform::Of(node);
    rt->SetPivot({0.0f, 0.0f});
    rt->SetLayout({0.0f, 0.0f}, {0.0f, 0.0f}, bottomLeft, size);
}

Text* Line(Node* canvas, const char* name, const char* text, glm::vec2 at) {
    Node* node = canvas->AddChild(name);
    Place(node, at, DemoScene::kLineSize);
    Text* t = node->AddComponent<Text>(text);
    t->fontSize = 26;
    t->alignment = TextAnchor::MiddleLeft;
    // Keeps the text from taking pointer hits.
    t->raycastTarget = false;
    t->color = glm::vec4(1.0f);
    return t;
}

// Returns the renderer so that the caller can adjust it, as the ground does with its shadow. Props
// whose mesh parts carry their own colours leave `color` white.
MeshRenderer* Prop(Scene& scene, const char* name, const char* mesh, glm::vec3 at, glm::vec4 color = glm::vec4(1.0f)) {
    Node* node = scene.CreateNode(name);
    node->SetLocalPosition(at);
    return node->AddComponent<MeshRenderer>(mesh, Material(name, color));
}

void BuildWorld(Scene& scene) {
    Node* eye = scene.CreateNode("Main Camera");
    eye->tag = Camera::kMainCameraTag;
    eye->SetLocalPosition({0.0f, 9.0f, -10.0f});
    eye->LookAt({0.0f, 0.0f, 1.0f});
    Camera* camera = eye->AddComponent<Camera>();
    camera->fieldOfView = 40.0f;
    camera->backgroundColor = {0.55f, 0.78f, 0.95f, 1.0f};

    Node* sun = scene.CreateNode("Sun");
    // The sun stays at the origin, so the point it looks at doubles as its direction: steeply
    // down, towards +x and +z.
    sun->LookAt(glm::vec3(0.45f, -1.0f, 0.6f));
    sun->AddComponent<Light>();

    Prop(scene, "Ground", "Demo/Ground", {0.0f, 0.0f, 0.0f}, {0.55f, 0.72f, 0.42f, 1.0f})->castShadows = false;
    // The unit box is centred on its origin, so y = 0.5 rests it on the ground at y = 0.
    Prop(scene, "RedBlock", "Demo/Box", {-1.6f, 0.5f, 0.0f}, DemoScene::kRedBlockColor);
    Prop(scene, "House", "Demo/House", {1.6f, 0.0f, 0.6f});
    Prop(scene, "Tree", "Demo/Tree", {-0.2f, 0.0f, 3.2f});

    Node* sparkle = scene.CreateNode("Sparkle");
    // 0.1 above the top of the red block, which ends at y = 1.
    sparkle->SetLocalPosition({-1.6f, 1.1f, 0.0f});
    auto* emitter = sparkle->AddComponent<ParticleEmitter>();
    // At 30 a second and a life of one second, about 30 particles are alive at a time.
    emitter->rateOverTime = 30.0f;
    emitter->startSpeed = 1.2f;
    emitter->startLifetime = 1.0f;
    emitter->startSize = 0.15f;
    emitter->endSize = 0.05f;
    emitter->startColor = {1.0f, 0.85f, 0.2f, 1.0f};
    emitter->endColor = {1.0f, 0.6f, 0.1f, 0.0f};
    emitter->gravityModifier = 0.1f;
}

void BuildHud(Scene& scene) {
    Node* canvas = scene.CreateNode("Canvas");
    canvas->AddComponent<Canvas>();
    Node* bar = canvas->AddChild("Bar");
    // 1130 + 150 = 1280, so the bar touches the top edge and spans the full width.
    Place(bar, {0.0f, 1130.0f}, {720.0f, 150.0f});
    bar->AddComponent<Image>()->color = DemoScene::kBarColor;

    Node* coin = canvas->AddChild("Coin");
    // Place wants a corner, so half the 80-pixel size comes off the centre: (70, 1210) becomes
    // (30, 1170).
    Place(coin, DemoScene::kCoinCenter - glm::vec2(40.0f), glm::vec2(80.0f));
    coin->AddComponent<Image>("UI/Demo/coin");
    Node* grey = canvas->AddChild("GreyCoin");
    Place(grey, DemoScene::kGreyCoinCenter - glm::vec2(40.0f), glm::vec2(80.0f));
    grey->AddComponent<Image>("UI/Demo/coin")->grey = true;

    Node* timer = canvas->AddChild("Timer");
    Place(timer, {620.0f, 40.0f}, {80.0f, 80.0f});
    Image* clock = timer->AddComponent<Image>("UI/Demo/coin");
    clock->type = Image::Type::Filled;
    clock->SetFillAmount(0.7f);

    // The lines are 40 high and start at 1230, 1190 and 1150, so they stack without gaps inside
    // the bar.
    Line(canvas, "English", DemoScene::kEnglishText, DemoScene::kEnglishLine);
    Line(canvas, "Chinese", DemoScene::kChineseText, DemoScene::kChineseLine);
    Line(canvas, "Thai", DemoScene::kThaiText, DemoScene::kThaiLine);
}

}  // namespace

void DemoScene::RegisterAssets() {
    // The box is the first asset registered and stands for the whole set, so a second call changes
    // nothing.
    if (Resources::Exists("Demo/Box")) return;
    MeshBuilder b;
    Resources::Register("Demo/Box", b.Box({0, 0, 0}, {1, 1, 1}).Share());
    // Centred 0.05 below zero with a height of 0.1, which puts the upper face at y = 0.
    Resources::Register("Demo/Ground", b.Box({0, -0.05f, 2.0f}, {14.0f, 0.1f, 16.0f}).Share());
    b.SetColor({0.35f, 0.55f, 0.90f, 1.0f}).Box({0, 0.6f, 0}, {1.6f, 1.2f, 1.4f});
    // The door is centred at z = -0.71 and 0.04 deep, so it reaches -0.73 and stands 0.03 proud of
    // the wall at -0.70. Lying in the same plane, the two would flicker.
    b.SetColor({0.95f, 0.92f, 0.85f, 1.0f}).Box({0, 0.35f, -0.71f}, {0.4f, 0.7f, 0.04f});
    b.SetColor({0.72f, 0.22f, 0.18f, 1.0f}).Roof({0, 1.2f, 0}, {1.8f, 0.7f, 1.6f});
    Resources::Register("Demo/House", b.Share());
    b.SetColor({0.50f, 0.33f, 0.20f, 1.0f}).Cylinder({0, 0, 0}, 0.12f, 0.6f, 6);
    b.SetColor({0.20f, 0.55f, 0.25f, 1.0f}).Cone({0, 0.5f, 0}, 0.6f, 1.3f, 8);
    Resources::Register("Demo/Tree", b.Share());

    auto coin = CoinPicture();
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "UI/Demo/coin";
    // The sprite finds its picture by name, so this must match the name the bitmap is registered
    // under below.
    sprite->texture = "Demo/coin";
    sprite->rect = {0.0f, 0.0f, float(coin->width()), float(coin->height())};
    sprite->nativeSize = {float(coin->width()), float(coin->height())};
    Resources::Register("Demo/coin", coin);
    Resources::Register("UI/Demo/coin", sprite);
}

Scene& DemoScene::Build(Engine& engine) {
    RegisterAssets();
    // The engine takes ownership of the scene; the reference handed back lasts as long as the
    // engine keeps it.
    Scene& scene = engine.SetActiveScene(std::make_unique<Scene>("Demo"));
    BuildWorld(scene);
    BuildHud(scene);
    return scene;
}

}  // namespace wm
