// CameraController: drag panning eased toward a clamped target, the street-length limit, scripted
// moves and the 3D listener placed over the street.
#include "street/CameraController.h"
#include "street/StreetNotices.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/tween/TweenManager.h"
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
    target.x = std::clamp(target.x, xLit.x, xLit.y);
    target.y = std::clamp(target.y, verticalLit.x, verticalLit.y);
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

void CameraController::UpdateLimit() {
    const int n = PlanMgr::Instance ? PlanMgr::Instance->OpenedGroundCount() : 0;
    const int q = (n - 6) / 3;  // truncated toward zero, so 0 below six plots too
    verticalLit.x = std::clamp(-kLimitPerThree * float(q), kLowestLimit, 0.0f);
}

void CameraController::MoveToIndex(int index, bool cur) {
    dragging = true;
    const glm::vec3 target(0.0f, verticalLit.y - kStepPerIndex * float(index), -60.0f);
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
