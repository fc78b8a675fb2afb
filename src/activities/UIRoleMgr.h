// UIRoleMgr: the role book with two tabs: the customer tier panel (more
// customers per wave for gold) and the book of discovered roles.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "activities/RoleCell.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/world/Material.h"
#include "locale/TextIds.h"
#include "ui/UIBase.h"

namespace wm {

class UIRoleMgr : public UIBase {
    WM_COMPONENT(UIRoleMgr)
public:
    // Only the cell at kTierCell is filled; the others (absent in this layout)
    // keep des2 hidden.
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

    static constexpr int kTierCell = 2;

    UIRoleMgr() = default;
    UIRoleMgr(const UIRoleMgr&) = default;
    void OnCloned(const CloneMap& map) override;

    // The HUD's role marker: the next customer tier is open (lock 7), not the
    // last one, and the gold pays for it at the current city's multiplier.
    // Refreshes `multiply`.
    bool redPointShow();
    // Opening: the city's multiplier, the tier panel, the book tab.
    void Open() override;
    // The two tabs.
    void Role();
    void Book();
    // The tier cell's button (index 2): pays the tier's price at the city's
    // multiplier and raises the tier.
    void RoleLevelUp(int index);
    // A book entry's button: the role card, for an owned role only.
    void Click(Node* o);
    void UpdateLeft();
    void UpdateRight();

    // The gold the next tier costs in this city: GuestNumGold x multiply,
    // truncated; -1 at the last tier. What the cell shows, what gates its button
    // and what is charged.
    std::int64_t TierPrice() const;
    // `multiply` from the current city.
    void RefreshMultiply();
};

}  // namespace wm
