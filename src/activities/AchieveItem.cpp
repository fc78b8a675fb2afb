// AchieveItem: the row's two groups and its claim button.
#include "activities/AchieveItem.h"

#include "ui/ScreenText.h"

namespace wm {

void AchieveItem::OnCloned(const CloneMap& map) {
    map.Remap(tittle);
    map.Remap(tittleDes);
    map.Remap(progressText);
    map.Remap(diamond);
    map.Remap(icon);
    map.Remap(progress);
    map.Remap(finish);
    map.Remap(get);
}

Node* AchieveItem::ProgressGroup() const { return progress ? progress->node()->parent() : nullptr; }

Node* AchieveItem::RewardGroup() const {
    Node* chip = diamond ? diamond->node()->parent() : nullptr;
    return chip ? chip->parent() : nullptr;
}

void AchieveItem::ShowGet(bool shown, bool usable, const std::shared_ptr<Material>& gray) {
    if (!get) return;
    get->node()->SetActive(shown);
    // An unusable claim reads grey and takes no tap, like every unaffordable button.
    ScreenText::SetGrey(get.Get(), gray, !usable);
}

}  // namespace wm
