// BuildingUIController: the overlay above a building: level, capacity slots, reform markers, sale.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Node.h"

namespace wm {

class Button;
class Image;
class Text;

class BuildingUIController : public Component {
    WM_COMPONENT(BuildingUIController)
public:
    Ref<Image> levelUp;                 // read by no code
    Ref<Text> level;                    // reform level + 1
    Ref<Button> click;                  // runs the plot's Click (sale offers); shown with saleObj
    std::vector<Ref<Node>> canLevelUp;  // one marker per affordable reform step
    std::vector<Ref<Node>> peoplesBg;   // capacity slots
    std::vector<Ref<Node>> peoples;     // occupancy icon of each slot
    Ref<Node> peoplesGrid;              // parent of the slots
    Ref<Image> lockIma;                 // read by no code
    Ref<Image> backLevel;               // behind the level text
    Ref<Image> sale;                    // filled: remaining share of a sale offer or double
    Ref<Node> saleObj;                  // the sale offer badge

    // Seats stand in rows of up to kSeatsPerRow, kSeatStep canvas units apart, centred on the
    // grid and filling downward, so taken and free ones can be counted.
    static constexpr int kSeatsPerRow = 7;
    static constexpr float kSeatStep = 14.0f;
    // Local position in peoplesGrid of seat `index` (0-based) of `count`.
    static glm::vec3 SeatPosition(int index, int count);

    BuildingUIController() = default;
    BuildingUIController(const BuildingUIController&) = default;
    void OnCloned(const CloneMap& map) override;
    // The coin badge only shows while it has an offer to take (its saleObj is shown), so an idle
    // shop wears nothing over its own bar and seats.
    void LateUpdate(float dt) override;
};

}  // namespace wm
