// UITimePackage: the 24-hour time package offer: gold worth 600 seconds of income and 350 diamonds, bought
// through the host's store (IAP row 10). The box bounces in and then breathes; the title drops in from the
// top after half a second.
#pragma once

#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "locale/TextIds.h"
#include "ui/UIBase.h"

namespace wm {

class UITimePackage : public UIBase {
    WM_COMPONENT(UITimePackage)
public:
    Ref<Text> diamonds;
    Ref<Text> coin;
    Ref<Text> sell;     // the price crossed out
    Ref<Text> sellBtn;  // the price asked
    Ref<Node> box;      // the box animation
    Ref<Node> title;

    // Where the title comes to rest, canvas units from the screen's centre.
    static constexpr float kTitleY = 440.0f;

    UITimePackage() = default;
    UITimePackage(const UITimePackage& other);

    // The pack's contents at the income of this moment, the prices, and the two animations.
    void Open() override;
    // Asks the store for row 10; the grant comes with the store's answer.
    void BuyPackage();
    // The close control; also the manager's call after closing: the box animation starts over.
    void Close() override;
    void OnCloned(const CloneMap& map) override;

private:
    void PlayBox();
    void ResetBox();
    Tween boxTween_;
    Tween titleTween_;
};

}  // namespace wm
