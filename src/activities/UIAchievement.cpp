// UIAchievement: values and targets of the seven kinds, the completion pass, the list and claims.
#include "activities/UIAchievement.h"

#include <algorithm>
#include <charconv>

#include "activities/AchieveItem.h"
#include "config/ProtobufMsg.h"
#include "core/EasyCode.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "locale/TextIds.h"
#include "platform/HostCall.h"
#include "player/GameData.h"
#include "player/MoneySource.h"
#include "player/MoneyType.h"
#include "street/GroundItem.h"
#include "street/PlanMgr.h"
#include "ui/EasyAutoGridNormal2.h"
#include "ui/ScreenText.h"
#include "ui/UIMain.h"
#include "ui/UIMoney2.h"
#include "ui/UIRoot.h"
#include "ui/UITip.h"

namespace wm {

namespace {

// Takes achievements from progress to payout. The saved state of an id moves from 0 to 1 in
// UpdateAchieveCanGet, once GetProgress reaches 1, and from 1 to 2 in AchieveOnClick, which pays
// the diamonds. Id 0 differs: it climbs the video tiers by watchTimes and watchGetCount, and its
// state returns to 0 after a claim. UpdateAchieveItems redraws the list from these saved values on
// opening and after a claim, while num gathers the claimed diamonds until CloseAchieve. The
// enumerators are matched against a row's locking field, so they must keep their values.
enum Kind : int {
    KindsBuilt = 1,
    ShopsAtLevel = 2,
    LifetimeGold = 3,
    LifetimeDiamonds = 4,
    LoginDays = 5,
    SmilesHeld = 6,
    PlayerLevel = 7
};

// The whole number a text starts with ("5000.0" reads 5000); 0 when it starts with none.
std::int64_t LeadingNumber(std::string_view text) {
    std::int64_t value = 0;
    // On failure from_chars leaves value untouched, so text that starts with no number, or with
    // one too large for 64 bits, gives 0. Parsing stops at the first other character: "3_5" gives
    // 3.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

const tessaline::ACHIEVE* Row(std::int32_t id) {
    const ProtobufMsg* tables = ProtobufMsg::Instance;
    // An id is the row's position in the table, so a negative or too large one yields null;
    // callers test for it.
    if (!tables || id < 0 || id >= tables->achieve.items_size()) return nullptr;
    return &tables->achieve.items(id);
}

// 0 in progress, 1 complete and waiting for its claim, 2 claimed.
std::int32_t StateOf(const GameData& data, std::int32_t id) {
    return id >= 0 && id < std::int32_t(data.achieveList.size()) ? data.achieveList[std::size_t(id)] : 0;
}

void Show(Node* n, bool shown) {
    if (n) n->SetActive(shown);
}

void ShowRef(const Ref<Node>& n, bool shown) { Show(n.Get(), shown); }

// Shops on the street whose shown level (reform level + 1) is at least `level`.
std::int64_t ShopsAtLeast(std::int64_t level) {
    const PlanMgr* street = PlanMgr::Instance;
    if (!street) return 0;
    std::int64_t n = 0;
    // Empty entries and grounds with a negative buildingId hold no shop. A buildingLevel of 4
    // counts as level 5.
    for (const auto& g : street->grounds)
        if (g && g->buildingId >= 0 && g->buildingLevel + 1 >= level) ++n;
    return n;
}

}  // namespace

void UIAchievement::OnCloned(const CloneMap& map) {
    map.Remap(achieveItem);
    map.Remap(grid);
}

std::int32_t UIAchievement::RowCount() const {
    const ProtobufMsg* tables = ProtobufMsg::Instance;
    // Capped by the save slots too, so a longer table does not lead the passes to an id that has
    // no slot.
    return tables ? std::min(tables->achieve.items_size(), GameData::kAchieveSlots) : 0;
}

// The tier index is the number of ladder claims made: 0 before any, 4 after the last, which is
// past the end of both arrays. Callers must check or clamp it before indexing.
std::int32_t UIAchievement::Tier() const { return GameData::Instance ? GameData::Instance->watchGetCount : 0; }

std::int64_t UIAchievement::Target(std::int32_t id) const {
    const tessaline::ACHIEVE* row = Row(id);
    return row ? LeadingNumber(row->parameter()) : 0;
}

std::int64_t UIAchievement::CurrentValue(std::int32_t id) const {
    const tessaline::ACHIEVE* row = Row(id);
    const GameData* data = GameData::Instance;
    if (!row || !data) return 0;
    switch (row->locking()) {
        case KindsBuilt:
            return std::int64_t(data->buildingsBuild.size());
        case ShopsAtLevel: {
            // For "3_5" the level is the second part, 5, and the count of such shops is compared
            // with Target, which reads the 3.
            const auto pieces = EasyCode::GetString(row->parameter(), '_');
            return ShopsAtLeast(pieces.size() > 1 ? LeadingNumber(pieces[1]) : 0);
        }
        case LifetimeGold:
            return data->GetMoneyReally(Gold);
        case LifetimeDiamonds:
            return data->GetMoneyReally(Diamond);
        case LoginDays:
            return data->logindays;
        case SmilesHeld:
            return data->GetMoney(Smile);
        case PlayerLevel:
            // The saved level counts from 0: a stored 4 compares as 5.
            return std::int64_t(data->level) + 1;
        default:
            return 0;
    }
}

float UIAchievement::GetProgress(std::int32_t achieveId) const {
    if (achieveId == kVideoAchievement) {
        const std::int32_t tier = Tier();
        // With the ladder finished, 0 keeps the completion pass from marking it again.
        if (tier < 0 || tier >= std::int32_t(watchNeed.size())) return 0.0f;
        const std::int32_t watched = GameData::Instance ? GameData::Instance->watchTimes : 0;
        return float(watched) / float(watchNeed[std::size_t(tier)]);
    }
    const std::int64_t target = Target(achieveId);
    // A row without a target is met at once rather than dividing by zero.
    if (target <= 0) return 1.0f;
    return float(CurrentValue(achieveId)) / float(target);
}

std::string UIAchievement::GetProgressString(std::int32_t achieveId) const {
    if (achieveId == kVideoAchievement) {
        const std::int32_t tier = Tier();
        if (tier < 0 || tier >= std::int32_t(watchNeed.size())) return "0/1";
        const std::int32_t watched = GameData::Instance ? GameData::Instance->watchTimes : 0;
        return std::to_string(watched) + "/" + std::to_string(watchNeed[std::size_t(tier)]);
    }
    // The value is not capped here, so an overshot target shows as, say, "7/5"; the bar is clamped
    // where it is filled.
    return std::to_string(CurrentValue(achieveId)) + "/" + std::to_string(Target(achieveId));
}

std::string UIAchievement::GetLockDesc(std::int32_t id) const {
    if (id == kVideoAchievement) {
        const std::int32_t tier = std::clamp(Tier(), 0, std::int32_t(watchNeed.size()) - 1);
        return ScreenText::Replace(kTextWatchNVideos, std::to_string(watchNeed[std::size_t(tier)]));
    }
    const tessaline::ACHIEVE* row = Row(id);
    if (!row) return {};
    const std::string& parameter = row->parameter();
    if (parameter.find('_') == std::string::npos)
        return ScreenText::Replace(row->desc(), EasyCode::GetLongString(Target(id)));
    // "Have _ shops at level _" with "3_5": the numbers go in as written, one into each gap.
    const auto desc = EasyCode::GetString(ScreenText::Get(row->desc()), '_');
    const auto numbers = EasyCode::GetString(parameter, '_');
    std::string out;
    // A number goes in only where another piece follows, so the last piece gets none after it. A
    // gap with no matching number stays empty.
    for (std::size_t i = 0; i < desc.size(); ++i) {
        out += desc[i];
        if (i + 1 < desc.size() && i < numbers.size()) out += numbers[i];
    }
    return out;
}

void UIAchievement::UpdateAchieveCanGet() {
    GameData* data = GameData::Instance;
    if (!data) return;
    bool waiting = false;
    const std::int32_t rows = RowCount();
    for (std::int32_t id = 0; id < rows; ++id) {
        const std::int32_t state = StateOf(*data, id);
        waiting = waiting || state == 1;
        // Only state 0 can advance, so the tip and event come once per completion, not on every
        // pass.
        if (state != 0 || GetProgress(id) < 1.0f) continue;
        data->SaveAchieve(id, 1);
        UIRoot* root = UIRoot::Instance;
        if (root && root->uiTip) root->uiTip->Tip(GetLockDesc(id));
        if (HostCall* host = HostCall::Instance) host->TrelkSendEvent("achieved", std::to_string(id));
    }
    // What became complete in this pass lights the marker at the next one.
    if (UIRoot* root = UIRoot::Instance; root && root->uiMain) root->uiMain->UpdateAchieveRed(waiting);
}

void UIAchievement::EnsureRows() {
    // Rows are built once and later refilled in place. The grid must start empty: a template left
    // inside it would count as a child and stop the build.
    if (!grid || !achieveItem || grid->childCount() > 0) return;
    Scene* scene = node()->scene();
    for (std::int32_t id = 0; id < RowCount(); ++id) {
        Node* made = scene->Instantiate(*achieveItem, grid.Get());
        made->SetName("item" + std::to_string(id));
        made->SetLocalScale(glm::vec3(1.0f));
        made->SetActive(true);
        // Each copy's claim names its own row.
        if (auto* row = made->GetComponent<AchieveItem>(); row && row->get) {
            Ref<UIAchievement> self(this);
            Ref<Node> rowNode(made);
            // The listener passes the node, not an id, because a refill can give the same row
            // another achievement; AchieveOnClick reads achieveId at the moment of the tap.
            row->get->onClick.AddListener([self, rowNode] {
                if (self && rowNode) self->AchieveOnClick(rowNode.Get());
            });
        }
    }
}

void UIAchievement::FillVideoRow(AchieveItem& row) {
    const GameData* data = GameData::Instance;
    const std::int32_t tier = Tier();
    row.achieveId = kVideoAchievement;
    if (const tessaline::ACHIEVE* table = Row(kVideoAchievement); table && row.tittle)
        row.tittle->SetText(ScreenText::Get(table->name()));
    Show(row.ProgressGroup(), false);
    Show(row.RewardGroup(), false);
    if (row.icon) row.icon->sprite = kVideoIcon;
    if (tier >= 0 && tier < std::int32_t(watchNeed.size())) {
        const std::int32_t need = watchNeed[std::size_t(tier)];
        // Decided by the videos watched rather than the saved state, the same test AchieveOnClick
        // makes before paying.
        const bool enough = data && data->watchTimes >= need;
        if (row.diamond) row.diamond->SetText(std::to_string(watchDiamond[std::size_t(tier)]));
        if (row.tittleDes) row.tittleDes->SetText(ScreenText::Replace(kTextWatchNVideos, std::to_string(need)));
        row.ShowGet(true, enough, gray);
        Show(row.ProgressGroup(), !enough);
        if (row.progress) row.progress->SetFillAmount(std::min(GetProgress(kVideoAchievement), 1.0f));
        if (row.progressText) row.progressText->SetText(GetProgressString(kVideoAchievement));
        return;
    }
    // Past the last tier: no claim, and the last tier's 100 diamonds and 10 videos stay as text.
    ShowRef(row.finish, true);
    row.ShowGet(false, true, gray);
    if (row.diamond) row.diamond->SetText(std::to_string(watchDiamond.back()));
    if (row.tittleDes) row.tittleDes->SetText(ScreenText::Replace(kTextWatchNVideos, std::to_string(watchNeed.back())));
}

void UIAchievement::FillRow(AchieveItem& row, std::int32_t id, std::int32_t state) {
    const tessaline::ACHIEVE* table = Row(id);
    if (!table) return;
    row.achieveId = id;
    if (row.tittle) row.tittle->SetText(ScreenText::Get(table->name()));
    if (row.tittleDes) row.tittleDes->SetText(GetLockDesc(id));
    if (row.icon) row.icon->sprite = "UI/achievement/" + std::to_string(table->icon());
    const bool claimable = state == 1, inProgress = state == 0;
    ShowRef(row.finish, state == 2);
    Show(row.ProgressGroup(), inProgress);
    Show(row.RewardGroup(), inProgress);
    row.ShowGet(claimable, claimable, gray);
    // A claimed row needs no reward or progress; a claimable one takes the diamonds and stops
    // before the bar.
    if (!claimable && !inProgress) return;
    if (row.diamond) row.diamond->SetText(std::to_string(table->diamonds()));
    if (!inProgress) return;
    if (row.progress) row.progress->SetFillAmount(std::min(GetProgress(id), 1.0f));
    if (row.progressText) row.progressText->SetText(GetProgressString(id));
}

void UIAchievement::UpdateAchieveItems() {
    EnsureRows();
    const GameData* data = GameData::Instance;
    if (!grid || !data) return;
    std::vector<AchieveItem*> rows;
    for (const auto& child : grid->children())
        if (auto* row = child->GetComponent<AchieveItem>()) rows.push_back(row);
    // Clears what the last fill left, as a row that receives no achievement this time is not
    // touched again.
    for (AchieveItem* row : rows) {
        ShowRef(row->finish, false);
        row->ShowGet(false, true, gray);
    }
    if (rows.empty()) return;
    FillVideoRow(*rows[0]);
    // Row 0 is the video ladder, so next starts at 1 and moves on with each filled row across the
    // three passes. Ids 1 to 4 with states 0, 2, 1, 0 come out as 3, 1, 4, 2.
    std::size_t next = 1;
    // Claimable first, then in progress, then claimed; each in id order.
    for (std::int32_t state : {1, 0, 2})
        for (std::int32_t id = 1; id < RowCount() && next < rows.size(); ++id)
            if (StateOf(*data, id) == state) FillRow(*rows[next++], id, state);
}

void UIAchievement::AchieveOnClick(Node* o) {
    AchieveItem* row = o ? o->GetComponent<AchieveItem>() : nullptr;
    GameData* data = GameData::Instance;
    if (!row || !data || !IsShown()) return;
    const std::int32_t id = row->achieveId;
    if (id == kVideoAchievement) {
        const std::int32_t tier = Tier();
        if (tier < 0 || tier >= std::int32_t(watchNeed.size()) || data->watchTimes < watchNeed[std::size_t(tier)])
            return;
        const std::int64_t diamonds = watchDiamond[std::size_t(tier)];
        data->SaveMoney(Diamond, diamonds, MoneySource::VideoReward);
        num += diamonds;
        ++data->watchGetCount;
        data->SaveWatchGetCount();
        // Videos count per tier, and a surplus is dropped: the second tier needs 3 new ones after
        // the first claim.
        data->watchTimes = 0;
        data->SaveWatchTimes();
        // Back to in progress, so the completion pass can announce the next tier.
        data->SaveAchieve(kVideoAchievement, 0);
    } else {
        const tessaline::ACHIEVE* table = Row(id);
        if (!table || StateOf(*data, id) != 1) return;
        // Saved as claimed before the diamonds, so a completion pass set off by the money change
        // no longer sees this row waiting.
        data->SaveAchieve(id, 2);
        data->SaveMoney(Diamond, table->diamonds(), MoneySource::Achievement);
        num += table->diamonds();
    }
    UpdateAchieveItems();
}

void UIAchievement::Open() {
    num = 0;
    UpdateAchieveItems();
    // The layout component sits on the grid's parent and is set up after the fill, when the rows
    // exist.
    if (Node* view = grid ? grid->parent() : nullptr)
        if (auto* list = view->GetComponent<EasyAutoGridNormal2>()) list->Init();
}

void UIAchievement::CloseAchieve() {
    if (!IsShown()) return;
    UIRoot* root = UIRoot::Instance;
    if (num > 0 && root && root->uiMoney2) root->uiMoney2->Tip(EasyCode::GetLongString(num));
    num = 0;
    if (root) root->Close(this);
}

}  // namespace wm
