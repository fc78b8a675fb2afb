// GroundItem: one plot of the street: its saved state (opening, building, levels) and its views.
#pragma once

#include <array>
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "player/GroundRecord.h"

namespace wm {

class Animator;
class BuildingUIController;
class UIBuildingLock;

// The saved fields (groundIndex, groundState, buildingId, uuid, levels) come from GroundRecord.
class GroundItem : public Component, public GroundRecord {
    WM_COMPONENT(GroundItem)
public:
    static constexpr int kStateViews = 4;

    // --- double income of this plot (boosts and sale offers)
    float doubleSec = 3.0f;           // seconds left of this plot's double income
    float doubleSecMax = 3.0f;        // length of a double won from a sale offer
    bool couldClick = false;          // a sale offer waits on this plot
    bool isDouble = false;            // this plot pays double now

    Ref<Animator> anim;                   // the building's controller, cached on first use
    Ref<BuildingUIController> ui;         // overlay above the building; empty without one
    Ref<UIBuildingLock> lockBuilding;     // locked-plot overlay, created when first for sale
    Ref<Node> saleObj;                    // shown while the plot pays double
    Ref<Node> littleObj;                  // decorations, one revealed per reform level
    Ref<Node> balloon;                    // shown while the plot pays double
    Ref<Node> effectwood;                 // construction hint while some building is affordable
private:
    glm::vec3 uiPos{0.0f};                // last overlay position, canvas units
    glm::vec3 tinkerUp{0.0f, 1.5f, 0.0f}; // overlay offset above the building
public:
    int guest = 0;                        // customers that chose this shop, not yet done
    int guestReally = 0;                  // customers inside now
    int guestCarPeople = 0;               // car people the shop may still take

    // --- views, set on the plot template
    // [0] unopened plot, [1] plot for sale, [2] empty owned plot, [3] plot locked by level.
    std::array<Ref<Node>, kStateViews> other{};
    Ref<Node> buildingObj;            // the building model instance; empty without a building
    Ref<Node> moveObj;                // move handle shown on the building in move mode

    GroundItem() = default;
    GroundItem(const GroundItem&) = default;
    void OnCloned(const CloneMap& map) override;

    // Places the overlay over the building and runs the double countdown.
    void Update(float dt) override;

    // Shows the view of `state` (none while a building stands) and records the state.
    void SetState(GroundState state);
    // Enables the building's controller and sets its integer "state".
    void SetAnimatorState(int state);
    void EnableAnim();
    void DisableAnim();
    // Decoration i shows exactly when i < buildingLevel (none without a building).
    void UpdateLittleObj();
    // The building's animation controller (looked up once), or null.
    Animator* GetAnim();
    const glm::vec3& overlayPosition() const { return uiPos; }
    const glm::vec3& overlayOffset() const { return tinkerUp; }

    // --- sale offers and doubles (GroundItemSale.cpp)
    // The overlay's button: takes a waiting sale offer and starts this plot's double.
    void Click();
    // Joins the all-shop double.
    void PlanSale();

private:
    void PlaceOverlay();
    void DoubleCountdown(float dt);
};

}  // namespace wm
