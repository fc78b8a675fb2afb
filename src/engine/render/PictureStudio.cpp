// PictureStudio: the queue, framing, lighting and filtering of pictures rendered from models.
#include "engine/render/PictureStudio.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/render/Mesh.h"
#include "engine/render/PictureModel.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/world/Camera.h"
#include "engine/world/Light.h"
#include "engine/world/MeshRenderer.h"

namespace wm {
namespace {

constexpr float kDistance = 40.0f;
// The shadow blob reaches this far past a model's footprint (as the mesh batch draws it).
constexpr float kBlobReach = 1.25f;

void SetLayer(Node& node, int layer) {
    node.SetLayer(layer);
    for (const auto& child : node.children()) SetLayer(*child, layer);
}

// Corners of every mesh under `set` and of the ground its shadow covers, in world space.
std::vector<glm::vec3> Outline(const Node& set) {
    std::vector<MeshRenderer*> renderers;
    set.GetComponentsInChildren(renderers, true);
    std::vector<glm::vec3> points;
    for (const MeshRenderer* r : renderers) {
        auto mesh = Resources::Load<Mesh>(r->mesh);
        if (!mesh || mesh->vertices.empty()) continue;
        const glm::vec3 lo = mesh->boundsMin(), hi = mesh->boundsMax();
        const glm::mat4& m = r->node()->localToWorld();
        for (int i = 0; i < 8; ++i) {
            glm::vec3 c(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z);
            points.push_back(glm::vec3(m * glm::vec4(c, 1.0f)));
        }
        if (r->castShadows && lo.y <= 0.05f) {
            const glm::vec3 mid = glm::vec3(m * glm::vec4((lo + hi) * 0.5f, 1.0f));
            const float reach = std::max(hi.x - lo.x, hi.z - lo.z) * 0.5f * kBlobReach;
            for (int k = 0; k < 8; ++k) {
                const float a = float(k) * 0.785398f;
                points.push_back({mid.x + reach * std::cos(a), 0.0f, mid.z + reach * std::sin(a)});
            }
        }
    }
    return points;
}

// Flat blue-grey, with a trace of the shading left so the shape still reads.
void Silhouette(Bitmap& picture) {
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            glm::u8vec4 p = picture.At(x, y);
            if (p.a == 0) continue;
            const float light = (0.3f * float(p.r) + 0.59f * float(p.g) + 0.11f * float(p.b)) / 255.0f;
            const float v = 96.0f + 40.0f * light;
            picture.Set(x, y, glm::u8vec4(glm::u8(v), glm::u8(v + 4.0f), glm::u8(v + 12.0f), p.a));
        }
}

}  // namespace

PictureStudio::PictureStudio(Engine& engine, Renderer& renderer) : engine_(engine), renderer_(renderer) {
    renderer_.textures().SetLoadListener([this](std::string_view key) {
        if (std::string_view sprite = PictureModel::SpritePathOf(key); !sprite.empty()) Request(sprite);
    });
    engine_.AddSystem(this);
}

PictureStudio::~PictureStudio() {
    renderer_.textures().SetLoadListener(nullptr);
    engine_.RemoveSystem(this);
}

Node* PictureStudio::Stage() {
    if (!stage_) {
        Node* stage = engine_.persistentScene().CreateNode("PictureStudio");
        stage->SetActive(false);
        // Far from the street, on the ground: shadow blobs lie at the height of what casts them.
        stage->SetPosition({5000.0f, 0.0f, 5000.0f});
        stage_.Reset(stage);
    }
    return stage_.Get();
}

void PictureStudio::Request(std::string_view spritePath) {
    std::string path(spritePath);
    if (known_.contains(path) || !Resources::Exists(PictureModel::ModelPath(path))) return;
    known_.insert(path);
    queue_.push_back(std::move(path));
}

void PictureStudio::EndOfFrame(Engine&) {
    if (queue_.empty()) return;
    // Reading a picture back waits for all the rasteriser has queued: show the last frame first,
    // so that wait is the one the frame would pay anyway and the budget is spent on pictures.
    renderer_.PresentPending();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kPerFrame && !queue_.empty(); ++i) {
        if (i > 0 && std::chrono::steady_clock::now() - start > kFrameBudget) break;
        std::string path = std::move(queue_.front());
        queue_.pop_front();
        RenderNow(path);
    }
}

bool PictureStudio::RenderNow(std::string_view spritePath) {
    auto model = Resources::Load<PictureModel>(PictureModel::ModelPath(spritePath));
    auto sprite = Resources::Load<Sprite>(spritePath);
    if (!model || !sprite) return false;
    known_.insert(std::string(spritePath));
    glm::ivec2 pixels(int(sprite->rect.z), int(sprite->rect.w));
    auto picture = std::make_shared<Bitmap>(Shoot(*model, pixels));
    const std::string key = PictureModel::TextureKey(spritePath);
    Resources::Unregister(key);
    Resources::Register(key, picture);
    renderer_.textures().Invalidate(key);
    ++rendered_;
    return true;
}

void PictureStudio::Frame(Node& set, Node& cameraNode, const PictureModel& model, float aspect) const {
    const std::vector<glm::vec3> points = Outline(set);
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (const glm::vec3& p : points) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    if (points.empty()) lo = hi = set.position();
    const glm::vec3 center = (lo + hi) * 0.5f;
    const float yaw = glm::radians(model.yaw), pitch = glm::radians(model.pitch);
    const glm::vec3 toCamera(std::sin(yaw) * std::cos(pitch), std::sin(pitch), std::cos(yaw) * std::cos(pitch));
    cameraNode.SetPosition(center + toCamera * kDistance);
    cameraNode.LookAt(center);
    // Centre the outline as the camera sees it, then size the view to hold it.
    const glm::vec3 right = cameraNode.right(), up = cameraNode.up();
    glm::vec2 vlo(1e9f), vhi(-1e9f);
    for (const glm::vec3& p : points) {
        const glm::vec2 v(glm::dot(p - center, right), glm::dot(p - center, up));
        vlo = glm::min(vlo, v);
        vhi = glm::max(vhi, v);
    }
    if (points.empty()) vlo = vhi = glm::vec2(0.0f);
    const glm::vec2 mid = (vlo + vhi) * 0.5f, half = glm::max((vhi - vlo) * 0.5f, glm::vec2(0.01f));
    cameraNode.SetPosition(cameraNode.position() + right * mid.x + up * mid.y);
    auto* camera = cameraNode.GetComponent<Camera>();
    camera->orthographicSize = std::max(half.y, half.x / aspect) / std::clamp(model.fill, 0.1f, 1.0f);
}

Bitmap PictureStudio::Shoot(const PictureModel& model, glm::ivec2 pixels) {
    Node* stage = Stage();
    Node* set = stage->AddChild("set");
    if (model.build) model.build(*set);
    Node* cameraNode = stage->AddChild("camera");
    cameraNode->SetActive(false);
    auto* camera = cameraNode->AddComponent<Camera>();
    camera->orthographic = true;
    camera->nearClipPlane = 1.0f;
    camera->farClipPlane = kDistance * 2.0f;
    camera->cullingMask = 1u << kLayer;
    const float aspect = float(pixels.x) / float(std::max(pixels.y, 1));
    camera->SetAspect(aspect);
    Node* sun = stage->AddChild("sun");
    sun->SetActive(false);
    auto* light = sun->AddComponent<Light>();
    SetLayer(*stage, kLayer);
    stage->SetActive(true);
    Frame(*set, *cameraNode, model, aspect);
    // A noon sun over the viewer's left shoulder: the faces turned to the camera are lit.
    const glm::vec3 toLight = glm::normalize(-cameraNode->right() * 0.8f + cameraNode->up() * 1.4f - cameraNode->forward());
    sun->SetPosition(set->position() + toLight);
    sun->LookAt(set->position());
    Bitmap picture = renderer_.RenderPicture(*camera, pixels.x, pixels.y, SceneLighting::From(light));
    stage->SetActive(false);
    // Destroying waits for the frame's end; switched off now, they stay out of the next shot.
    for (Node* n : {set, cameraNode, sun}) {
        n->SetActive(false);
        engine_.persistentScene().Destroy(n);
    }
    if (model.silhouette) Silhouette(picture);
    return picture;
}

}  // namespace wm
