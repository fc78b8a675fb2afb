// PlanMgr: the money cars, and the car-people vehicle with the customers it brings.
#include <cmath>

#include "audio/SoundController.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"
#include "player/GameData.h"
#include "street/GroundItem.h"
#include "street/PeopleController.h"
#include "street/PlanMgr.h"
#include "street/WalkerLinks.h"

namespace wm {

namespace {

constexpr int kMoneyCarSound = 16;
constexpr int kBlackCarSound = 15;
// The car people come in the money car's engine: a cheerful one.
constexpr int kCarPeopleSound = 16;
constexpr int kLeastCarPeople = 5;

// Clones template `index` of plan.cars under peopleNode, moves the clone to startTransform2 when
// that is set, and starts it with CarInit. Without a scene, or with an index past the end or an
// empty template slot, it logs a warning and sends nothing.
void SendCar(PlanMgr& plan, int index, int sound) {
    Scene* scene = plan.node()->scene();
    if (!scene || index >= int(plan.cars.size()) || !plan.cars[index]) {
        Log::Warning("PlanMgr: no car template {}", index);
        return;
    }
    Node* car = scene->Instantiate(*plan.cars[index], plan.peopleNode.Get());
    if (plan.startTransform2) car->SetPosition(plan.startTransform2->position());
    car->SetActive(true);
    // A template may already carry its controller, so one is added only when the clone has none.
    // The list filled below is also the one UpdateHPActive walks.
    auto* p = car->GetComponent<PeopleController>();
    if (!p) p = car->AddComponent<PeopleController>();
    p->CarInit(sound);
    plan.peoplesController.emplace_back(p);
}

}  // namespace

void PlanMgr::MoneyCar() { SendCar(*this, 0, kMoneyCarSound); }

void PlanMgr::MoneyBlackCar() { SendCar(*this, 1, kBlackCarSound); }

void PlanMgr::PeopleDriveCar() {
    Node* vehicle = carPeople.Get();
    if (!vehicle) return;
    // The home position is read once, before the first drive moves the vehicle. Read on a later
    // call, it could be a point halfway along the road.
    if (!carPeopleHomeKept) carPeopleHome = vehicle->localPosition(), carPeopleHomeKept = true;
    // A car called while the last one is still out starts over from home.
    auto& tweens = TweenManager::Get();
    // The old tween has to go before the vehicle is put back, or it would keep pulling it along
    // the road and its completion could hide it in the middle of the new trip.
    tweens.Kill(vehicle);
    // Released before carPeopleEngine is overwritten below, while the handle still refers to the
    // previous engine sound.
    WalkerLinks::ReleaseAttachedSound(carPeopleEngine.Get());
    vehicle->SetLocalPosition(carPeopleHome);
    vehicle->SetActive(true);
    carPeopleEngine = WalkerLinks::PlayAttachedSound(kCarPeopleSound, vehicle);
    Ref<Node> car(vehicle);
    Ref<PlanMgr> self(this);
    // The trip takes about six seconds: two to reach local z -3, where the customers get out, two
    // standing, and two to reach z -14, where the engine stops and the vehicle is hidden. Both
    // callbacks check their Refs because the street or the vehicle may be gone by then.
    tweens.LocalMoveZ(vehicle, -3.0f, 2.0f).SetEase(Ease::Linear).OnComplete([self, car] {
        if (!car || !self) return;
        self->GenerateCarPeople(car->position());
        TweenManager::Get()
            .LocalMoveZ(car.Get(), -14.0f, 2.0f)
            .SetEase(Ease::Linear)
            .SetDelay(2.0f)
            .OnComplete([self, car] {
                if (!car || !self) return;
                WalkerLinks::ReleaseAttachedSound(self->carPeopleEngine.Get());
                self->carPeopleEngine = {};
                car->SetActive(false);
            });
    });
}

void PlanMgr::GenerateCarPeople(const glm::vec3& p) {
    auto* data = GameData::Instance;
    if (!data) return;
    // Small streets still get a full car: a people number of 3 gives 5 customers, while 12 stays
    // 12.
    const int n = std::max(data->GetPeopleNum(), kLeastCarPeople);
    generateNum = n;
    UpdateGuestCarPeople(n);
    // The best-dressed role owned rides in the car.
    const std::vector<int> owned = OwnedRoles();
    if (owned.empty()) return;
    const int role = owned.back();
    for (int i = 0; i < n; ++i) GeneratePerson(role, p, true);
}

void PlanMgr::UpdateGuestCarPeople(int peopleNum) {
    int built = 0;
    for (auto& g : grounds)
        if (g && g->buildingId >= 0) ++built;
    // Rounds up so the shops together have room for everyone: 5 people and 2 shops give 5 / 2.001
    // = 2.499, so 3 each. The 0.001 keeps the division finite when nothing is built.
    const int quota = int(std::ceil(float(peopleNum) / (float(built) + 0.001f)));
    for (auto& g : grounds)
        if (g) g->guestCarPeople = quota;
}

}  // namespace wm
