// BuildingUIController: the overlay above a building: level, capacity slots, reform markers, sale.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"

namespace wm {

class Button;
class Image;
class Text;

class BuildingUIController : public Component {
    WM_COMPONENT(BuildingUIController)
public:
    Ref<Image> levelUp;                   // read by no code
    Ref<Text> level;                      // reform level + 1
    Ref<Button> click;                    // runs the plot's Click (sale offers)
    std::vector<Ref<Node>> canLevelUp;    // one marker per affordable reform step
    std::vector<Ref<Node>> peoplesBg;     // capacity slots
    std::vector<Ref<Node>> peoples;       // occupancy icon of each slot
    Ref<Node> peoplesGrid;                // parent of the slots
    Ref<Image> lockIma;                   // read by no code
    Ref<Image> backLevel;                 // behind the level text
    Ref<Image> sale;                      // filled: remaining share of a sale offer or double
    Ref<Node> saleObj;                    // the sale offer badge

    BuildingUIController() = default;
    BuildingUIController(const BuildingUIController&) = default;
    void OnCloned(const CloneMap& map) override;
};

}  // namespace wm
