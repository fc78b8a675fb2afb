// UIRole: the role shop: every role with its power, favourite shop, price and
// unlock condition; roles whose condition holds are bought with smile coins.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "locale/TextIds.h"
#include "ui/UIBase.h"

namespace wm {

class RoleItem;

class UIRole : public UIBase {
    WM_COMPONENT(UIRole)
public:
    Ref<Text> textCoin;
    Ref<Text> textRole;
    Ref<Node> grid;
    Ref<Node> role;  // row template
    int get = -1;    // role bought during this visit, -1 if none

    UIRole() = default;
    UIRole(const UIRole&) = default;
    void OnCloned(const CloneMap& map) override;

    // Opening: no purchase yet, the smile coins, the list.
    void Open() override;
    // The close button: closes the shop and presents the role bought during this
    // visit.
    void Close() override;
    // Refreshes the smile coins and the list while the shop is open (after every
    // saved change of smile coins).
    virtual void UpdateUIRole();
    // Buyable roles first, then locked ones, then owned ones (power "0").
    void UpdateItems();
    // The row's buy button: refused with the not-enough pop-up when the smile
    // coins fall short.
    void ClickBuyRole(RoleItem* row);

    // Whether the unlock condition of role `roleId` holds now.
    static bool GetHasAlready(int roleId);
    // The condition's description with its numbers.
    static std::string GetLockDesc(int id);
    // The price in smile coins: the integer part of Parameter; N of a kind-2
    // "N_L".
    static std::int64_t Price(int id);

private:
    void FillRow(RoleItem& row, int id);
};

}  // namespace wm
