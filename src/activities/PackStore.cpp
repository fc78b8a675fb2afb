// PackStore: buying packs for diamonds, their price colours and the closing notice.
#include "activities/PackStore.h"

#include <charconv>
#include <string>

#include "core/EasyCode.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "player/GameData.h"
#include "player/MoneySource.h"
#include "player/MoneyType.h"
#include "ui/UIMain.h"
#include "ui/UIRoot.h"

namespace wm {

namespace {

// Gives null for a null entry, a missing path or a node without a Text.
Text* Label(Node* entry, const char* path) {
    Node* n = entry ? entry->Find(path) : nullptr;
    return n ? n->GetComponent<Text>() : nullptr;
}

}  // namespace

// The whole label must be a plain non-negative integer: "500" passes, while "1,000" stops at the
// comma and "-5" is refused. A refused label may still have written to out, so use out only after
// true.
bool PackStore::ReadNumber(Node* entry, const char* path, std::int32_t& out) {
    Text* label = Label(entry, path);
    const std::string text = label ? label->text() : std::string();
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    if (ec == std::errc() && ptr == end && out >= 0) return true;
    Log::Error("PackStore: '{}' of pack '{}' holds no amount ('{}')", path, entry ? entry->name() : "?", text);
    return false;
}

void PackStore::Start() {
    // A second run would add a second listener to each button, and one tap would then buy twice.
    if (wired_) return;
    wired_ = true;
    Ref<PackStore> self(this);
    for (auto& b : gridButton) {
        if (!b) continue;
        // The button's parent is the pack entry, the node from which the label paths are searched.
        Ref<Node> entry(b->node()->parent());
        b->onClick.AddListener([self, entry] {
            if (self && entry) self->Buy(entry.Get());
        });
    }
}

void PackStore::Open() {
    buyNumber = 0;
    UpdateColor();
}

void PackStore::UpdateColor() {
    GameData* data = GameData::Instance;
    for (auto& b : gridButton) {
        if (!b) continue;
        Node* entry = b->node()->parent();
        std::int32_t price = 0;
        if (!ReadNumber(entry, "btn_buy/lb_number", price)) continue;
        // Not null here, because ReadNumber has just read a number from the same label.
        Text* label = Label(entry, "btn_buy/lb_number");
        const bool pays = data && data->GetMoneyEnough(int(MoneyType::Diamond), price);
        label->color = pays ? kAffordable : kShort;
        label->SetText(std::to_string(price));
    }
    if (UIRoot* root = UIRoot::Instance; root && root->uiMain) root->uiMain->UIInit();
}

void PackStore::Buy(Node* t) {
    GameData* data = GameData::Instance;
    std::int32_t amount = 0, price = 0;
    // Both labels are read before any money moves, so a pack with an unreadable amount or price
    // costs nothing.
    if (!data || !ReadNumber(t, "icon_power/lb_number", amount) || !ReadNumber(t, "btn_buy/lb_number", price)) return;
    if (!data->GetMoneyEnough(int(MoneyType::Diamond), price)) {
        TooFewDiamonds();
        return;
    }
    data->SaveMoney(int(MoneyType::Diamond), -std::int64_t(price), MoneySource::StorePack);
    data->SaveMoney(Currency(), amount, MoneySource::StorePack);
    UIRoot* root = UIRoot::Instance;
    if (root && root->uiMain) root->uiMain->GoldTween(Currency(), t->Find("icon_power"), root->node());
    // Stops at INT32_MAX instead of overflowing. With 2147483000 bought and an amount of 1000, the
    // limit is 2147482647, so the tally becomes INT32_MAX. The subtraction cannot overflow, since
    // ReadNumber refuses negative amounts.
    buyNumber = buyNumber > INT32_MAX - amount ? INT32_MAX : buyNumber + amount;
}

void PackStore::Close() {
    if (!IsShown()) return;  // the manager's own call once it has closed the screen
    if (UIRoot* root = UIRoot::Instance) root->Close(this, true, true);
    // Open resets the tally, so this covers one showing of the screen; with nothing bought there
    // is no notice.
    if (buyNumber > 0) ShowBought(EasyCode::GetLongString(buyNumber));
}

void PackStore::OnCloned(const CloneMap& map) {
    // The copied list still names the original's buttons, so it has to be remapped before the
    // clone's Start wires them. The copy constructor leaves wired_ false, which lets that Start
    // run.
    for (auto& b : gridButton) map.Remap(b);
}

}  // namespace wm
