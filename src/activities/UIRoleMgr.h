// UIRoleMgr: the role book: the tier panel and the discovered roles.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "activities/RoleCell.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/world/Material.h"
#include "ui/UIBase.h"

namespace wm {

class UIRoleMgr : public UIBase {
    WM_COMPONENT(UIRoleMgr)
public:
    std::vector<Ref<RoleCell>> roleCells;
    Ref<Node> roleNewItem;  // book entry template
    Ref<Node> roleNode;     // book container
    Ref<Node> left;
    Ref<Node> right;
    std::shared_ptr<Material> gray;
    Ref<Image> leftIma;
    Ref<Image> rightIma;
    std::string normalSpr;  // tab not selected
    std::string downSpr;    // tab selected
    float multiply = 1.0f;  // the current city's LevelMultiply

    // The HUD's role marker: the next customer tier is open (lock 7), not the last one, and the
    // gold pays for it at the current city's multiplier. Refreshes `multiply`.
    bool redPointShow();
};

}  // namespace wm
