// PlanMgr: creating walkers.
#include "street/PlanMgr.h"

#include <algorithm>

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

PeopleController* PlanMgr::GeneratePerson(int peopleId, int startPos) {
    Node* start = startPos == 0 ? startTransform.Get() : startPos == 1 ? startTransform2.Get() : nullptr;
    Node* templ = peopleId >= 0 && peopleId < int(peoples.size()) ? peoples[peopleId].Get() : nullptr;
    // Any other start keeps the template's own place.
    const glm::vec3 pos = start ? start->position() : templ ? templ->position() : glm::vec3(0.0f);
    return GeneratePerson(peopleId, pos, false);
}

void PlanMgr::RemovePeople(PeopleController* p) {
    if (!p) return;
    auto drop = [p](std::vector<Ref<PeopleController>>& list) {
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [p](const Ref<PeopleController>& r) { return !r || r.Get() == p; }),
                   list.end());
    };
    drop(peoplesController);
    drop(thiefController);
    if (Scene* scene = p->node()->scene()) scene->Destroy(p->node());
}

}  // namespace wm
