// AchieveItem: one row of the achievements list: its title, description, icon, progress, reward
// and claim button. Its progress group is the parent of `progress`; its reward group the
// grandparent of `diamond`.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace wm {

class Material;

class AchieveItem : public Component {
    WM_COMPONENT(AchieveItem)
public:
    Ref<Text> tittle;
    Ref<Text> tittleDes;
    Ref<Text> progressText;
    Ref<Text> diamond;
    Ref<Image> icon;
    Ref<Image> progress;  // filled bar
    Ref<Node> finish;     // the claimed mark
    Ref<Button> get;      // the claim button
    std::int32_t achieveId = 0;

    void OnCloned(const CloneMap& map) override;
    // The progress bar's holder and the reward chip's holder.
    Node* ProgressGroup() const;
    Node* RewardGroup() const;
    // Shows or hides the claim button; an unusable one is grey (`gray`) and takes no tap.
    void ShowGet(bool shown, bool usable, const std::shared_ptr<Material>& gray);
};

}  // namespace wm
