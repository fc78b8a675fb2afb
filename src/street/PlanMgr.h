// PlanMgr: the street manager: plots, walkers, bursts and timed events.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "core/Singleton.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "street/GroundItem.h"

namespace wm {

class CameraController;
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
    // The street's plots, in plot order; screens address a plot by its index here.
    std::vector<Ref<GroundItem>> grounds;
    std::vector<Ref<PeopleController>> peoplesController; // customers, car people and cars
    std::vector<Ref<PeopleController>> thiefController;   // thieves

    void Awake() override { RegisterInstance(this); }
    void OnDestroy() override { UnregisterInstance(this); }

    // Creates a walker of PERSON row `peopleId` at world position `pos`, facing down the street,
    // initialised and listed. A row without a template is refused with a warning (null).
    PeopleController* GeneratePerson(std::int32_t peopleId, const glm::vec3& pos, bool isCarPeople);

    // Refreshes the for-sale and locked views of all plots.
    virtual void UpdateLockUI() {}
    // Refreshes the reform markers over the buildings the gold pays for.
    virtual void UpdateCanLevelUp() {}
    // Looks for the next tutorial step once a screen has closed; the tutorial flow fills it in.
    virtual void UpdateGuideWhileCloseUI() {}
    // Shows the construction hint on owned plots while some building is affordable.
    virtual void UpdateWoodEffect() {}
    // Creates the locked-plot overlay of a plot put on offer.
    virtual void GenerateUILock(GroundItem& item) { (void)item; }
    // Picks the street end from the number of opened plots and redirects walkers.
    virtual void UpdateEndPos() {}
};

}  // namespace wm
