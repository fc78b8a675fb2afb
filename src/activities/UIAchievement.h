// UIAchievement: the achievements: the completion pass after every saved money change and every
// last-screen close (tip, "achieved" event, HUD marker), the list in its three-pass order, the
// claims, and one diamond notice with their sum on close. Achievement 0 is a ladder of four
// video-watching tiers, claimable again at each tier until the day's reset.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Node.h"
#include "locale/TextIds.h"
#include "ui/UIBase.h"

namespace wm {

class AchieveItem;
class Material;

class UIAchievement : public UIBase {
    WM_COMPONENT(UIAchievement)
public:
    Ref<Node> achieveItem;  // row template
    Ref<Node> grid;         // row container
    std::int64_t num = 0;   // diamonds claimed since the screen opened
    std::array<std::int64_t, 4> watchDiamond{10, 20, 50, 100};
    std::array<std::int32_t, 4> watchNeed{1, 3, 6, 10};
    std::shared_ptr<Material> gray;  // the look of a claim that cannot be taken yet

    static constexpr int kVideoAchievement = 0;
    static constexpr const char* kVideoIcon = "UI/achievement/8";

    void OnCloned(const CloneMap& map) override;

    // Current value over target (both as floats); for achievement 0 the videos of the tier.
    float GetProgress(std::int32_t achieveId) const;
    // "value/target" in plain integers; kind 2's target is N.
    std::string GetProgressString(std::int32_t achieveId) const;
    // The description with its target(s) in place of the "_".
    std::string GetLockDesc(std::int32_t id) const;
    // Marks newly complete achievements claimable (tip and event each) and lights the HUD marker
    // while one complete before this pass waits to be claimed.
    virtual void UpdateAchieveCanGet();
    // The claim button of row `o`.
    void AchieveOnClick(Node* o);
    // Fills the list: the video ladder first, then claimable, in progress and claimed rows.
    void UpdateAchieveItems();
    // Opening counts the claims anew and fills the list.
    void Open() override;
    // The close button: one diamond notice with the claims' sum, then closes.
    void CloseAchieve();

    // The value the achievement's kind compares with its target.
    std::int64_t CurrentValue(std::int32_t id) const;
    // The target: `Parameter` read up to its decimal point; N of kind 2's "N_L".
    std::int64_t Target(std::int32_t id) const;

private:
    void EnsureRows();
    void FillVideoRow(AchieveItem& row);
    void FillRow(AchieveItem& row, std::int32_t id, std::int32_t state);
    std::int32_t Tier() const;
    std::int32_t RowCount() const;
};

}  // namespace wm
