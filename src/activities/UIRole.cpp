// UIRole: unlock conditions, the three-pass list and buying a role.
#include "activities/UIRole.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "activities/RoleItem.h"
#include "activities/UIReward.h"
#include "config/ProtobufMsg.h"
#include "core/EasyCode.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "locale/TextIds.h"
#include "platform/HostCall.h"
#include "player/GameData.h"
#include "player/MoneySource.h"
#include "player/MoneyType.h"
#include "street/GroundItem.h"
#include "street/PlanMgr.h"
#include "ui/ListGrid.h"
#include "ui/ScreenText.h"
#include "ui/UINotEnough.h"
#include "ui/UIRoot.h"

namespace wm {

namespace {

// Lists the roles, tests their unlock conditions and sells them for smile coins. UpdateItems sorts
// the roles into three passes and has FillRow write each into a reused row, whose button leads to
// ClickBuyRole. A purchase records the role in get, saves it, takes the coins and closes the shop,
// and Close then opens the reward card for that role. Price, GetHasAlready and GetLockDesc all
// read the same Parameter text through Numbers, so a change to its format affects all three.
constexpr int kSmileShortage = 1;  // UINotEnough's smile-coin page

void Show(Node* n, bool on) {
    if (n) n->SetActive(on);
}

void Set(const Ref<Text>& t, const std::string& s) {
    if (Text* text = t.Get()) text->SetText(s);
}

bool Owned(int id) {
    const GameData* data = GameData::Instance;
    return data && std::find(data->roles.begin(), data->roles.end(), id) != data->roles.end();
}

// The numbers of Parameter: "300" and "500000.0" hold one, a kind-2 "N_L" two.
std::vector<std::int64_t> Numbers(const std::string& parameter) {
    std::vector<std::int64_t> out;
    // "3_5" becomes 3 and 5, and "500000.0" becomes 500000.
    for (const std::string& piece : EasyCode::GetString(parameter, '_'))
        out.push_back(std::strtoll(piece.c_str(), nullptr, 10));  // stops at the "."
    // The result always has at least one number, so callers can use front() without a check.
    if (out.empty()) out.push_back(0);
    return out;
}

// Kind 1: how many shop kinds the shown level opens.
std::int64_t KindsOpen(const ProtobufMsg& t, const GameData& data) {
    int highest = -1;
    // This keeps the highest open row and does not count the open ones: with open levels 1, 3 and
    // 5 at stored level 3, row 1 is the last to pass and the result is 2. No open row leaves -1
    // and gives 0.
    for (int i = 0; i < t.house.items_size(); ++i)
        if (data.level + 1 >= t.house.items(i).openlevel()) highest = i;
    return highest + 1;
}

// Kind 2: shops on the street whose shown level is at least `level`.
std::int64_t ShopsAtLevel(int level) {
    const PlanMgr* plan = PlanMgr::Instance;
    if (!plan) return 0;
    std::int64_t count = 0;
    for (const auto& g : plan->grounds)
        if (g && g->buildingId >= 0 && g->buildingLevel + 1 >= level) ++count;
    return count;
}

}  // namespace

void UIRole::OnCloned(const CloneMap& map) {
    map.Remap(textCoin);
    map.Remap(textRole);
    map.Remap(grid);
    map.Remap(role);
}

std::int64_t UIRole::Price(int id) {
    const ProtobufMsg* t = ProtobufMsg::Instance;
    if (!t || id < 0 || id >= t->person.items_size()) return 0;
    // A negative number is raised to 0, so the payment in ClickBuyRole can never add coins.
    return std::max<std::int64_t>(Numbers(t->person.items(id).parameter()).front(), 0);
}

// Tests the unlock condition, not ownership, which Owned answers. The row's kind picks a current
// value, and the role passes once that value reaches the first number of Parameter.
bool UIRole::GetHasAlready(int roleId) {
    const ProtobufMsg* t = ProtobufMsg::Instance;
    const GameData* data = GameData::Instance;
    if (!t || !data || roleId < 0 || roleId >= t->person.items_size()) return false;
    const auto& row = t->person.items(roleId);
    const std::vector<std::int64_t> numbers = Numbers(row.parameter());
    const std::int64_t target = numbers.front();
    std::int64_t current = 0;
    switch (row.locking()) {
        case 1:
            current = KindsOpen(*t, *data);
            break;
        case 2:
            // For "3_5" the role needs 3 shops at level 5 or above; without a second number, level
            // 1 is enough.
            current = ShopsAtLevel(numbers.size() > 1 ? int(numbers[1]) : 1);
            break;
        case 3:
            current = data->GetMoneyReally(Gold);
            break;
        case 4:
            current = data->GetMoneyReally(Diamond);
            break;
        case 5:
            current = data->logindays;
            break;
        case 6:
            current = data->GetMoney(Smile);
            break;
        case 7:
            current = data->level + 1;
            break;
        // An unknown kind leaves current at 0, so it passes only when the target is 0 or less.
        default:
            break;
    }
    return current >= target;
}

std::string UIRole::GetLockDesc(int id) {
    const ProtobufMsg* t = ProtobufMsg::Instance;
    if (!t || id < 0 || id >= t->person.items_size()) return {};
    const auto& row = t->person.items(id);
    const std::vector<std::int64_t> numbers = Numbers(row.parameter());
    if (row.locking() != 2) return ScreenText::Replace(row.desc(), EasyCode::GetLongString(numbers.front()));
    // "Have _ shops at level _": the pieces interleaved with N and L.
    const std::vector<std::string> pieces = EasyCode::GetString(ScreenText::Get(row.desc()), '_');
    std::string out;
    // A number goes after each piece except the last: the pieces "Have ", " shops at level " and
    // "" with 3 and 5 give "Have 3 shops at level 5". If the numbers run out, the remaining pieces
    // are simply joined.
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        out += pieces[i];
        if (i + 1 < pieces.size() && i < numbers.size()) out += std::to_string(numbers[i]);
    }
    return out;
}

void UIRole::Open() {
    // Clearing this on opening keeps Close from presenting a role bought during an earlier visit.
    get = -1;
    Set(textRole, ScreenText::Get(kTextRoles));
    if (GameData* data = GameData::Instance) Set(textCoin, EasyCode::GetLongString(data->GetMoney(Smile)));
    UpdateItems();
}

void UIRole::Close() {
    if (!IsShown()) return;  // the manager's own call once it has closed the shop
    UIRoot* root = UIRoot::Instance;
    if (!root) return;
    root->Close(this, false, true);
    // A negative value means nothing was bought, so the shop closes without a card.
    if (get < 0 || !root->uiReward) return;
    root->uiReward->Init(get, nullptr, nullptr);
    root->Open(root->uiReward);
}

void UIRole::UpdateUIRole() {
    if (!IsShown()) return;
    if (GameData* data = GameData::Instance) Set(textCoin, std::to_string(data->GetMoney(Smile)));
    UpdateItems();
}

// Redraws the whole list from the current roles and money; it must run again after either changes,
// because a role's pass and row depend on both.
void UIRole::UpdateItems() {
    const ProtobufMsg* t = ProtobufMsg::Instance;
    Node* list = grid.Get();
    if (!t || !list || !role) return;
    // Rows are created only while the list is empty. Later calls refill the same ones, so a row
    // has no fixed role.
    if (list->children().empty()) {
        for (int i = 0; i < t->person.items_size(); ++i) {
            Node* row = node()->scene()->Instantiate(*role, list);
            row->SetLocalScale(glm::vec3(1.0f));
            row->SetActive(true);
        }
        ListGrid::FitRows(list, t->person.items_size());
    }
    std::vector<RoleItem*> rows;
    for (const auto& child : list->children())
        if (RoleItem* item = child->GetComponent<RoleItem>()) rows.push_back(item);
    // An earlier fill may have hidden these two for role 0, and the row may now show another role,
    // so they are switched on again first.
    for (RoleItem* row : rows) {
        Show(row->littleDouble ? row->littleDouble->node() : nullptr, true);
        Show(row->textBuilding ? row->textBuilding->node() : nullptr, true);
    }
    // The position is shared by the three passes, which puts buyable roles first, locked ones next
    // and owned ones last. With four roles, 0 owned and only 2 buyable, the order is 2, 1, 3, 0.
    std::size_t next = 0;
    auto fill = [&](int id, bool buyable, bool owned) {
        // Roles beyond the number of rows are left out.
        if (next >= rows.size()) return;
        RoleItem& row = *rows[next++];
        FillRow(row, id);
        Show(row.buttonBuy ? row.buttonBuy->node() : nullptr, buyable);
        Show(row.condition.Get(), !buyable && !owned);
        Show(row.haveNot.Get(), owned);
        if (!owned) return;
        // FillRow has just written the base power; an owned role shows 0 in its place.
        row.power = 0;
        Set(row.textRolePower, "0");
        if (id == 0) {
            Show(row.littleDouble ? row.littleDouble->node() : nullptr, false);
            Show(row.textBuilding ? row.textBuilding->node() : nullptr, false);
        }
    };
    const int count = t->person.items_size();
    // The three tests exclude each other and cover every case, so each role is passed to fill
    // once.
    for (int id = 0; id < count; ++id)
        if (!Owned(id) && GetHasAlready(id)) fill(id, true, false);
    for (int id = 0; id < count; ++id)
        if (!Owned(id) && !GetHasAlready(id)) fill(id, false, false);
    for (int id = 0; id < count; ++id)
        if (Owned(id)) fill(id, false, true);
}

// Expects the table to be loaded and the id to be in range; UpdateItems ensures both before its
// passes call this.
void UIRole::FillRow(RoleItem& row, int id) {
    const ProtobufMsg* t = ProtobufMsg::Instance;
    const GameData* data = GameData::Instance;
    const auto& person = t->person.items(id);
    row.id = id;
    row.roleType = person.roletype();
    row.power = data ? data->GetRoleBasePower(id) : 0;
    if (row.imageRole) row.imageRole->sprite = "UI/Role/" + std::to_string(id);
    if (row.littleDouble) row.littleDouble->sprite = "UI/Hourse/" + std::to_string(person.store());
    Set(row.textRoleType, ScreenText::Get(person.name()));
    Set(row.textRolePower, EasyCode::GetLongString(row.power));
    Set(row.textParameter, std::to_string(Price(id)));
    Set(row.textUnlock, ScreenText::Get(kTextUnlock_82) + GetLockDesc(id));
    Set(row.capacityDes, ScreenText::Get(kTextSpendingPower));
    const int store = person.store();
    const std::string shop =
        store >= 0 && store < t->house.items_size() ? ScreenText::Get(t->house.items(store).name()) : std::string();
    Set(row.textBuilding, ScreenText::Place(kTextFavouriteShopN, shop));
    if (row.buttonBuy) {
        // The row is reused, so the previous listener has to go; otherwise one click would call
        // ClickBuyRole several times.
        row.buttonBuy->onClick.RemoveAllListeners();
        Ref<UIRole> self(this);
        Ref<RoleItem> item(&row);
        // The listener captures the row and not the role, so the purchase uses the id the row
        // holds at the time of the click.
        row.buttonBuy->onClick.AddListener([self, item] {
            if (self && item) self->ClickBuyRole(item.Get());
        });
    }
}

void UIRole::ClickBuyRole(RoleItem* row) {
    GameData* data = GameData::Instance;
    UIRoot* root = UIRoot::Instance;
    // A role that is already owned is turned away here, so a second click cannot charge for it
    // again.
    if (!row || !data || row->id < 0 || data->roles.end() != std::find(data->roles.begin(), data->roles.end(), row->id))
        return;
    const std::int64_t price = Price(row->id);
    // The button shows only while the condition holds, but smile coins spent
    // since may no longer cover the price: refuse rather than go below zero.
    if (!data->GetMoneyEnough(Smile, price)) {
        if (root && root->uiNotEnough) {
            root->uiNotEnough->Tip(kSmileShortage);
            root->Open(root->uiNotEnough);
        }
        return;
    }
    // This must be set before Close is called, since Close reads it to choose the card.
    get = row->id;
    data->SaveRole(row->id);
    data->SaveMoney(Smile, -price, MoneySource::RolePurchase);
    // The role is saved by now, so this redraw moves it to the owned rows at the end.
    UpdateItems();
    Close();
    if (HostCall* host = HostCall::Instance) host->TrelkSendEvent("character_unlock", std::to_string(get));
}

}  // namespace wm
