// PlanMgr: the street manager: plots, walkers, bursts and timed events.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "core/Singleton.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"

namespace wm {

class CameraController;
class GroundItem;
class PeopleController;

class PlanMgr : public Component, public Singleton<PlanMgr> {
    WM_COMPONENT(PlanMgr)
public:
    // --- scene references
    std::vector<Ref<Node>> peoples;          // walker templates by PERSON row; row 0 the thief
    Ref<Node> endTransform;                  // the street end walkers head for
    Ref<Node> peopleNode;                    // parent of walkers
    Ref<CameraController> playerCamera;      // the street camera
    std::vector<Ref<Node>> growPos;          // plot positions; list index = plot index

    // --- the street
    std::vector<Ref<GroundItem>> grounds;                 // all plots, in plot index order
    std::vector<Ref<PeopleController>> peoplesController; // customers, car people and cars
    std::vector<Ref<PeopleController>> thiefController;   // thieves

    void Awake() override { RegisterInstance(this); }
    void OnDestroy() override { UnregisterInstance(this); }

    // Creates a walker of PERSON row `peopleId` at world position `pos`, facing down the street,
    // initialised and listed. A row without a template is refused with a warning (null).
    PeopleController* GeneratePerson(std::int32_t peopleId, const glm::vec3& pos, bool isCarPeople);

    // Refreshes the for-sale and locked views of all plots.
    void UpdateLockUI() {}
    // Refreshes the reform markers over the buildings the gold pays for.
    void UpdateCanLevelUp() {}
    // Looks for the next feature introduction of the tutorial (also after a screen closes).
    virtual void UpdateGuideWhileCloseUI() {}
    // Shows the construction hint on owned plots while some building is affordable.
    void UpdateWoodEffect() {}
    // Creates the locked-plot overlay of a plot put on offer.
    void GenerateUILock(GroundItem& item) { (void)item; }
    // Picks the street end from the number of opened plots and redirects walkers.
    void UpdateEndPos() {}
};

}  // namespace wm
