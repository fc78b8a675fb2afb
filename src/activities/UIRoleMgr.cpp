// UIRoleMgr: the tier panel, raising the tier, and the book of owned roles.
#include "activities/UIRoleMgr.h"

#include <algorithm>
#include <cstdio>

#include "activities/RoleIdleItem.h"
#include "activities/UIRoleSingle.h"
#include "config/ProtobufMsg.h"
#include "core/EasyCode.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "locale/TextIds.h"
#include "platform/HostCall.h"
#include "player/FeatureLock.h"
#include "player/GameData.h"
#include "player/MoneySource.h"
#include "player/MoneyType.h"
#include "player/SaveRecord.h"
#include "street/PlanMgr.h"
#include "ui/ListGrid.h"
#include "ui/ScreenText.h"
#include "ui/TweenClass.h"
#include "ui/UIRoot.h"
#include "ui/ViewAnimator.h"

namespace wm {

namespace {

// Runs a two-tab panel: one tab shows and sells the customer tier held in GameData's roleType, the
// other lists the table's persons and reveals the owned ones. TierPrice works from the cached
// multiply, so RefreshMultiply has to run before it when the city may have changed; redPointShow,
// Open and RoleLevelUp do this themselves, while Role draws with the last value. UpdateLeft and
// UpdateRight redraw from GameData and keep no copy of the tier or the owned roles, so a purchase
// ends by calling both.
void Set(const Ref<Text>& t, const std::string& s) {
    if (Text* text = t.Get()) text->SetText(s);
}

bool Owned(const GameData& data, int id) {
    return std::find(data.roles.begin(), data.roles.end(), id) != data.roles.end();
}

}  // namespace

void UIRoleMgr::OnCloned(const CloneMap& map) {
    for (auto& cell : roleCells) map.Remap(cell);
    map.Remap(roleNewItem);
    map.Remap(roleNode);
    map.Remap(left);
    map.Remap(right);
    map.Remap(leftIma);
    map.Remap(rightIma);
}

void UIRoleMgr::RefreshMultiply() {
    const GameData* data = GameData::Instance;
    const ProtobufMsg* tables = ProtobufMsg::Instance;
    // A city index outside the table leaves multiply as it was, 1.0 if it was never set.
    if (data && tables && data->curScene >= 0 && data->curScene < tables->newcity.items_size())
        multiply = tables->newcity.items(data->curScene).levelmultiply();
}

std::int64_t UIRoleMgr::TierPrice() const {
    const GameData* data = GameData::Instance;
    const ProtobufMsg* tables = ProtobufMsg::Instance;
    if (!data || !tables) return -1;
    const int tiers = tables->guestnum.items_size();
    // The last row has no next tier to buy. With 10 rows, roleType 8 still has a price and 9 gives
    // -1; an empty table gives -1 as well.
    if (data->roleType < 0 || data->roleType >= tiers - 1) return -1;
    // The product is a float cut down to a whole number: 25 gold at 1.5 is 37.5 and costs 37.
    // Large prices are rounded by the float too, so display and charge must both come from this
    // method to agree.
    return std::int64_t(float(tables->guestnum.items(data->roleType).guestnumgold()) * multiply);
}

bool UIRoleMgr::redPointShow() {
    GameData* data = GameData::Instance;
    if (!data || data->Lock(FeatureLock::RoleRed)) return false;
    RefreshMultiply();
    const std::int64_t price = TierPrice();
    // The sign test is needed: at the last tier the price is -1, which any gold balance of zero or
    // more would cover.
    return price >= 0 && data->GetMoney(Gold) >= price;
}

void UIRoleMgr::Open() {
    RefreshMultiply();
    UpdateLeft();
    Book();
}

void UIRoleMgr::Role() {
    if (left) left->SetActive(true);
    if (right) right->SetActive(false);
    if (leftIma) leftIma->sprite = downSpr;
    if (rightIma) rightIma->sprite = normalSpr;
    UpdateLeft();
}

void UIRoleMgr::Book() {
    if (left) left->SetActive(false);
    if (right) right->SetActive(true);
    if (leftIma) leftIma->sprite = normalSpr;
    if (rightIma) rightIma->sprite = downSpr;
    UpdateRight();
}

void UIRoleMgr::UpdateLeft() {
    const GameData* data = GameData::Instance;
    const ProtobufMsg* tables = ProtobufMsg::Instance;
    // This runs before the guards below, so des2 is hidden even when the tables are not there yet.
    for (auto& cell : roleCells)
        if (cell && cell->des2) cell->des2->node()->SetActive(false);
    if (!data || !tables || int(roleCells.size()) <= kTierCell || !roleCells[kTierCell]) return;
    RoleCell& cell = *roleCells[kTierCell];
    const int tiers = tables->guestnum.items_size();
    Set(cell.outText, "LV:" + std::to_string(data->roleType + 1));
    // roleType counts from 0 and the display from 1: roleType 3 of 8 tiers shows "LV:4", a
    // half-filled bar and "50.00%". The zero check avoids a division by zero and shows a full bar.
    const float e = tiers > 0 ? float(data->roleType + 1) / float(tiers) : 1.0f;
    char percent[32];
    std::snprintf(percent, sizeof percent, "%.2f%%", double(e * 100.0f));
    Set(cell.progressText, percent);
    if (cell.progress) TweenClass::ImageFillAmount(cell.progress.Get(), e, 0.5f, nullptr);
    Set(cell.des0, ScreenText::Replace(kTextCustomersPerWaveN, std::to_string(data->GetPeopleNum())));
    Button* button = cell.levelUp.Get();
    const std::int64_t price = TierPrice();
    if (price < 0) {
        Set(cell.des1, "-----/-----");
        Set(cell.gold, "Max");
        ScreenText::SetGrey(button, gray, true);
        return;
    }
    // A price of zero or more proves that roleType is a valid row, so it needs no range check
    // here. The row of the current tier holds both the price and the customer number of the step
    // up.
    const auto& tier = tables->guestnum.items(data->roleType);
    Set(cell.des1, ScreenText::Replace(kTextNextTierNCustomers, std::to_string(tier.guestnumproperty())));
    // The price the button is gated by and charges, so what is shown is what is
    // paid.
    Set(cell.gold, EasyCode::GetLongString(price));
    // Gold equal to the price leaves the button lit, matching the test in redPointShow.
    ScreenText::SetGrey(button, gray, data->GetMoney(Gold) < price);
}

// Buys one tier when index is kTierCell. With another index nothing is charged, but the click
// effect and both redraws still happen.
void UIRoleMgr::RoleLevelUp(int index) {
    GameData* data = GameData::Instance;
    if (index == kTierCell && data) {
        RefreshMultiply();
        const std::int64_t price = TierPrice();
        // The button is greyed when short, but gold may have gone since it was
        // drawn.
        if (price < 0 || !data->GetMoneyEnough(Gold, price)) {
            // The redraw brings the button in line with the state that caused the refusal: greyed
            // for too little gold, or "Max" at the last tier.
            UpdateLeft();
            return;
        }
        // The price was taken before roleType goes up; calling TierPrice after the increment would
        // give the price of the following tier.
        data->SaveMoney(Gold, -price, MoneySource::RolePurchase);
        data->roleType += 1;
        SaveRecords::SetInt("roleType", data->roleType);
        if (HostCall* host = HostCall::Instance) host->TrelkSendEvent("role_type", std::to_string(data->roleType));
    }
    PlanMgr* plan = PlanMgr::Instance;
    if (plan && index >= 0 && index < int(roleCells.size()) && roleCells[index] && roleCells[index]->levelUp)
        plan->GenerateEffect(plan->effectClick.Get(), roleCells[index]->levelUp->node()->position(), nullptr, 1.0f);
    UpdateLeft();
    UpdateRight();
}

void UIRoleMgr::UpdateRight() {
    const GameData* data = GameData::Instance;
    const ProtobufMsg* tables = ProtobufMsg::Instance;
    Node* book = roleNode.Get();
    if (!data || !tables || !book || !roleNewItem) return;
    // Entries are created only while the container is empty. Later calls reuse them and just
    // refresh their contents in the loop below.
    if (book->children().empty()) {
        book->SetActive(false);
        std::vector<Ref<Node>> entries;
        // Row 0 of the person table gets no entry, so a table of 21 rows makes 20 entries for ids
        // 1 to 20.
        for (int id = 1; id < tables->person.items_size(); ++id) {
            Node* entry = node()->scene()->Instantiate(*roleNewItem, book);
            entry->SetLocalScale(glm::vec3(1.0f));
            entry->SetActive(true);
            entries.emplace_back(entry);
            if (Button* b = entry->GetComponent<Button>()) {
                Ref<UIRoleMgr> self(this);
                Ref<Node> held(entry);
                // The listener holds the entry and not an id, because roleId is only assigned
                // further down; Click reads it from the entry when pressed. Both references are
                // tested at that moment.
                b->onClick.AddListener([self, held] {
                    if (self && held) self->Click(held.Get());
                });
            }
        }
        ViewAnimator* pop = book->GetComponent<ViewAnimator>();
        if (!pop) pop = book->AddComponent<ViewAnimator>();
        // The count has to be read before the vector is moved into Insert below.
        ListGrid::FitRows(book, int(entries.size()));
        pop->Insert(std::move(entries), 0.03f, 0.1f);
        book->SetActive(true);
    }
    // Ids follow child order, starting at 1 like the creation loop. Children without a
    // RoleIdleItem use up no number, so reordering the entries would give them different roles.
    int n = 1;
    for (const auto& child : book->children()) {
        RoleIdleItem* entry = child->GetComponent<RoleIdleItem>();
        if (!entry) continue;
        entry->roleId = n;
        // Discovered means owned: a role bought out of order shows, one not owned
        // stays hidden.
        const bool found = Owned(*data, n);
        if (entry->roleIcon) {
            entry->roleIcon->sprite = "UI/Role/" + std::to_string(n);
            // A role not owned has its icon tinted black at alpha 100/255, which leaves only a
            // faint silhouette.
            entry->roleIcon->color = found ? glm::vec4(1.0f) : glm::vec4(0.0f, 0.0f, 0.0f, 100.0f / 255.0f);
        }
        Set(entry->roleName, found ? ScreenText::Get(tables->person.items(n).name()) : std::string("???"));
        if (entry->rolePower) {
            entry->rolePower->node()->SetActive(found);
            if (found) entry->rolePower->SetText(EasyCode::GetLongString(data->GetRoleBasePower(n)));
        }
        if (entry->question) entry->question->SetActive(!found);
        ++n;
    }
}

// Opens the card only for an entry whose role is owned now; ownership is looked up again on each
// click, not taken from how the entry was drawn.
void UIRoleMgr::Click(Node* o) {
    const GameData* data = GameData::Instance;
    RoleIdleItem* entry = o ? o->GetComponent<RoleIdleItem>() : nullptr;
    UIRoot* root = UIRoot::Instance;
    if (!entry || !data || !root || !root->uiRoleSingle || !Owned(*data, entry->roleId)) return;
    root->uiRoleSingle->Init(entry->roleId);
}

}  // namespace wm
