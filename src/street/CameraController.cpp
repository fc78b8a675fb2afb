// CameraController: drag panning eased toward a clamped target, the street-length limit, scripted
// moves and the 3D listener placed over the street.
#include "street/CameraController.h"
#include "street/StreetNotices.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/tween/TweenManager.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Camera.h"
#include "engine/world/Ray.h"
#include "street/GameMgr.h"
#include "street/GroundItem.h"
#include "street/PlanMgr.h"

namespace wm {

namespace {

bool ScreenOpen() { return StreetNotices::AnyScreenOpen(); }

bool MoveMode() { return PlanMgr::Instance && PlanMgr::Instance->moveSwitch; }

glm::vec3 Pointer() { return glm::vec3(Input::mousePosition(), 0.0f); }

// Interpolates direction and length separately, as a spherical interpolation of positions does.
glm::vec3 Slerp(const glm::vec3& a, const glm::vec3& b, float t) {
    const float la = glm::length(a), lb = glm::length(b);
    if (la < 1e-6f || lb < 1e-6f) return a + (b - a) * t;
    const glm::vec3 da = a / la, db = b / lb;
    const float cosAngle = std::clamp(glm::dot(da, db), -1.0f, 1.0f);
    const float angle = std::acos(cosAngle);
    glm::vec3 dir;
    if (angle < 1e-5f) {
        dir = glm::normalize(da + (db - da) * t);
    } else {
        const float s = std::sin(angle);
        dir = da * (std::sin((1.0f - t) * angle) / s) + db * (std::sin(t * angle) / s);
    }
    return dir * (la + (lb - la) * t);
}

}  // namespace

Node* CameraController::CameraNode() const { return playerCamera ? playerCamera->node() : node(); }

void CameraController::Start() {
    cameraTouchStartPos = CameraNode()->localPosition();
    subscriptions_[0] = GameMgr::TouchStart.Add([this] { TouchStart(); }, this);
    subscriptions_[1] = GameMgr::Touching.Add([this] { Touching(); }, this);
    subscriptions_[2] = GameMgr::TouchEnd.Add([this] { TouchEnd(); }, this);
    UpdateLimit();
}

void CameraController::OnDestroy() {
    GameMgr::TouchStart.Remove(subscriptions_[0]);
    GameMgr::Touching.Remove(subscriptions_[1]);
    GameMgr::TouchEnd.Remove(subscriptions_[2]);
    UnregisterInstance(this);
}

void CameraController::StopMove() {
    if (cTween.IsAlive()) cTween.Kill();
}

void CameraController::TouchStart() {
    if (MoveMode() || ScreenOpen()) return;
    StopMove();
    held_ = false;
    touchStartPos = Pointer();
    cameraTouchStartPos = CameraNode()->localPosition();
    dragging = true;
    lerpS = 0.1f;
}

void CameraController::Touching() {
    if (MoveMode() || ScreenOpen()) return;
    increment = -(Pointer() - touchStartPos) * elastic;
    Limit(Engine::Get().time.deltaTime);
}

void CameraController::TouchEnd() {
    if (MoveMode()) return;
    StopMove();
    dragging = false;
}

void CameraController::Limit(float dt) {
    if (MoveMode()) return;
    // Screen x pans across the street, screen y along it; the camera's local z stays.
    glm::vec3 target = cameraTouchStartPos + glm::vec3(increment.x, increment.y, 0.0f);
    // A view the tutorial framed past the limits holds until the player drags the street.
    glm::vec2 lo(xLit.x, verticalLit.x), hi(xLit.y, verticalLit.y);
    if (held_) {
        lo = glm::min(lo, glm::vec2(heldPos_));
        hi = glm::max(hi, glm::vec2(heldPos_));
    }
    target.x = std::clamp(target.x, lo.x, hi.x);
    target.y = std::clamp(target.y, lo.y, hi.y);
    target.z = cameraTouchStartPos.z;
    lerpS += esMoving * dt;
    Node* cam = CameraNode();
    cam->SetLocalPosition(Slerp(cam->localPosition(), target, lerpS));
}

void CameraController::LateUpdate(float dt) {
    if (!dragging) Limit(dt);
    PlaceListener();
}

void CameraController::PlaceListener() {
    Camera* main = Camera::main();
    if (!audioListener || !audioListener3D || !main) return;
    // The ears hover over the street where the screen point looks, turned as the camera is: a car
    // on the left of the screen is heard on the left, and one driving off the screen fades out.
    const Ray ray = main->ScreenPointToRay(audioListener->position());
    glm::vec3 ground = ray.origin;
    if (ray.direction.y < -1e-4f) ground = ray.GetPoint(-ray.origin.y / ray.direction.y);
    audioListener3D->SetPosition({ground.x, kListenerHeight, ground.z});
    audioListener3D->SetRotation(main->node()->rotation());
}

namespace {

// The screen bounds of the plots that `use` accepts, by their collider boxes.
template <class Use>
Rect PlotSpan(Camera& camera, const PlanMgr& plan, Use use) {
    Rect span;
    bool any = false;
    for (const auto& g : plan.grounds) {
        const GroundItem* plot = g.Get();
        if (!plot || !use(*plot)) continue;
        const BoxCollider* box = plot->node()->GetComponent<BoxCollider>();
        const glm::mat4& toWorld = plot->node()->localToWorld();
        const glm::vec3 half = box ? box->size() * 0.5f : glm::vec3(1.0f);
        const glm::vec3 centre = box ? box->center() : glm::vec3(0.0f);
        for (int i = 0; i < 8; ++i) {
            const glm::vec3 corner = centre + half * glm::vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
            const glm::vec3 s = camera.WorldToScreenPoint(glm::vec3(toWorld * glm::vec4(corner, 1.0f)));
            const glm::vec2 point(s);
            span = any ? Rect::MinMax(glm::min(span.min(), point), glm::max(span.max(), point)) : Rect{s.x, s.y, 0, 0};
            any = true;
        }
    }
    return span;
}

}  // namespace

Rect CameraController::FreeArea() const {
    Camera* camera = playerCamera ? playerCamera.Get() : Camera::main();
    const float w = camera ? camera->pixelWidth() : 720.0f, h = camera ? camera->pixelHeight() : 1280.0f;
    const glm::vec2 unit(w / 720.0f, h / 1280.0f);
    return Rect::MinMax({hudInsets.x * unit.x, hudInsets.z * unit.y},
                        {w - hudInsets.y * unit.x, h - hudInsets.w * unit.y});
}

glm::vec2 CameraController::PixelsPerUnit(const glm::vec3& at) const {
    Camera* camera = playerCamera ? playerCamera.Get() : Camera::main();
    if (!camera) return glm::vec2(1.0f);
    Node* cam = CameraNode();
    const glm::vec3 saved = cam->localPosition();
    const glm::vec3 a = camera->WorldToScreenPoint(at);
    cam->SetLocalPosition(saved + glm::vec3(1.0f, 0.0f, 0.0f));
    const glm::vec3 bx = camera->WorldToScreenPoint(at);
    cam->SetLocalPosition(saved + glm::vec3(0.0f, 1.0f, 0.0f));
    const glm::vec3 by = camera->WorldToScreenPoint(at);
    cam->SetLocalPosition(saved);
    glm::vec2 ppu(bx.x - a.x, by.y - a.y);
    // A camera that does not move the street that way (none should) counts as one pixel a unit.
    if (std::abs(ppu.x) < 1e-3f) ppu.x = -1.0f;
    if (std::abs(ppu.y) < 1e-3f) ppu.y = -1.0f;
    return ppu;
}

void CameraController::UpdateLimit() {
    const int n = PlanMgr::Instance ? PlanMgr::Instance->OpenedGroundCount() : 0;
    const int q = (n - 6) / 3;  // truncated toward zero, so 0 below six plots too
    verticalLit.x = std::clamp(-kLimitPerThree * float(q), kLowestLimit, 0.0f);

    // Across the street: far each way that the outermost plots on show can be panned clear of
    // the HUD's columns, and at least the two units either way the street always had.
    Camera* camera = playerCamera ? playerCamera.Get() : nullptr;
    PlanMgr* plan = PlanMgr::Instance;
    if (!camera || !plan || plan->grounds.empty()) return;
    Node* cam = CameraNode();
    const glm::vec3 saved = cam->localPosition();
    cam->SetLocalPosition({0.0f, saved.y, saved.z});
    const Rect free = FreeArea();
    const float ppu = PixelsPerUnit(plan->grounds.front()->node()->position()).x;
    const Rect shown = PlotSpan(*camera, *plan, [](const GroundItem& g) { return g.groundState != GroundClosed; });
    const Rect opening = PlotSpan(*camera, *plan, [](const GroundItem& g) { return g.groundIndex < kOpeningPlots; });
    const Rect first = PlotSpan(*camera, *plan, [](const GroundItem& g) { return g.groundIndex == 0; });
    cam->SetLocalPosition(saved);
    const float toLeft = (free.x - shown.x) / ppu, toRight = (free.max().x - shown.max().x) / ppu;
    xLit.x = std::min({-kAcross, toLeft, toRight});
    xLit.y = std::max({kAcross, toLeft, toRight});
    // The opening stretch centred in the free part, as near as keeps plot 0 whole in it.
    float shift = free.center().x - opening.center().x;
    const float lo = free.x - first.x, hi = free.max().x - first.max().x;
    if (lo <= hi) shift = std::clamp(shift, lo, hi);
    homeX_ = std::clamp(shift / ppu, xLit.x, xLit.y);
    // The opening view, once the plots are there to frame: the first plots clear of the columns.
    if (!framed_) {
        framed_ = true;
        glm::vec3 p = cam->localPosition();
        p.x = homeX_;
        cam->SetLocalPosition(p);
        cameraTouchStartPos = p;
    }
}

void CameraController::BringIntoView(const std::function<Rect()>& bounds) {
    Rect r = bounds();
    if (r.width <= 0.0f || r.height <= 0.0f) return;
    const Rect free = FreeArea();
    // How far the target moves on the screen per unit the camera pans, measured on the target.
    Node* cam = CameraNode();
    const glm::vec3 start = cam->localPosition();
    cam->SetLocalPosition(start + glm::vec3(1.0f, 0.0f, 0.0f));
    const float dx = bounds().center().x - r.center().x;
    cam->SetLocalPosition(start + glm::vec3(0.0f, 1.0f, 0.0f));
    const float dy = bounds().center().y - r.center().y;
    cam->SetLocalPosition(start);
    const glm::vec2 ppu(std::abs(dx) > 1e-3f ? dx : -1.0f, std::abs(dy) > 1e-3f ? dy : -1.0f);
    // Two passes: the second takes up what perspective left over from the first.
    for (int pass = 0; pass < 2; ++pass) {
        glm::vec2 shift(0.0f);
        for (int axis = 0; axis < 2; ++axis) {
            const float lo = free.min()[axis] - r.min()[axis], hi = free.max()[axis] - r.max()[axis];
            // Wider than the free part: centred in it.
            shift[axis] = lo <= hi ? std::clamp(0.0f, lo, hi) : (lo + hi) * 0.5f;
        }
        if (std::abs(shift.x) < 0.5f && std::abs(shift.y) < 0.5f) break;
        glm::vec3 p = cam->localPosition();
        p.x += shift.x / ppu.x;
        p.y += shift.y / ppu.y;
        cam->SetLocalPosition(p);
        cameraTouchStartPos = p;
        increment = glm::vec3(0.0f);
        held_ = true;
        heldPos_ = p;
        r = bounds();
    }
}

void CameraController::MoveToIndex(int index, bool cur) {
    dragging = true;
    held_ = false;
    const glm::vec3 target(homeX_, verticalLit.y - kStepPerIndex * float(index), -60.0f);
    Node* cam = CameraNode();
    StopMove();
    if (cur) {
        cam->SetLocalPosition(target);
        increment = glm::vec3(0.0f);
        cameraTouchStartPos = target;
        return;
    }
    Ref<CameraController> self(this);
    cTween = TweenManager::Get().LocalMove(cam, target, 1.0f);
    cTween.OnComplete([self] {
        if (!self) return;
        self->increment = glm::vec3(0.0f);
        self->cameraTouchStartPos = self->CameraNode()->localPosition();
    });
}

}  // namespace wm
