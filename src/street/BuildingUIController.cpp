// BuildingUIController: keeps its references inside its own copy when the template is cloned.
#include "street/BuildingUIController.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace wm {

void BuildingUIController::OnCloned(const CloneMap& map) {
    map.Remap(levelUp);
    map.Remap(level);
    map.Remap(click);
    for (auto& m : canLevelUp) map.Remap(m);
    for (auto& s : peoplesBg) map.Remap(s);
    for (auto& p : peoples) map.Remap(p);
    map.Remap(peoplesGrid);
    map.Remap(lockIma);
    map.Remap(backLevel);
    map.Remap(sale);
    map.Remap(saleObj);
}

}  // namespace wm
