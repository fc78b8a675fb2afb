// PlanMgr: creating walkers.
#include "street/PlanMgr.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "street/GroundItem.h"
#include "street/PeopleController.h"

namespace wm {

PeopleController* PlanMgr::GeneratePerson(std::int32_t peopleId, const glm::vec3& pos, bool isCarPeople) {
    Node* templ = peopleId >= 0 && peopleId < std::int32_t(peoples.size()) ? peoples[peopleId].Get() : nullptr;
    Scene* scene = node() ? node()->scene() : nullptr;
    if (!templ || !scene) {
        Log::Warning("GeneratePerson: no walker template for role {} ({} templates)", peopleId, peoples.size());
        return nullptr;
    }
    Node* walker = scene->Instantiate(*templ, peopleNode.Get());
    walker->SetPosition(pos);
    walker->SetEulerAngles({0.0f, -90.0f, 0.0f});
    auto* people = walker->GetComponent<PeopleController>();
    if (!people) people = walker->AddComponent<PeopleController>();
    people->isCarPeople = isCarPeople;
    people->PeopleInit(peopleId);
    (peopleId == 0 ? thiefController : peoplesController).push_back(people);
    return people;
}

}  // namespace wm
