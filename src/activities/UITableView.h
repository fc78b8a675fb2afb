// UITableView: the lucky wheel: six sectors, even ones a timed earning bonus, odd ones gold worth
// some seconds of income. Spins are stored; a video grants three, 30 diamonds buy one.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "locale/TextIds.h"
#include "ui/UIBase.h"

namespace wm {

class UITableView : public UIBase {
    WM_COMPONENT(UITableView)
public:
    bool turnning = false;
    std::int32_t turnTimes = 0;     // stored spins, saved as "TurnTimes"
    std::int64_t diamondNeed = 30;  // price of a paid spin
    Ref<Node> turn;                 // the wheel
    Ref<Node> earningCoin;          // the flying bonus icon
    Ref<Node> earningStatic;        // where it flies to
    Ref<Node> sectorAnchors;        // one child per sector, where the bonus icon starts
    Ref<Node> simple;               // the light animation around the wheel (a Simple)
    Ref<Node> vedioIma;
    Ref<Node> vedioGo;
    Ref<Text> smileNeed;  // paid-spin price
    Ref<Text> smile;      // the diamonds held, which a paid spin charges
    Ref<Text> times;
    Ref<Text> earningX;
    Ref<Text> earningDesText;
    std::vector<Ref<Text>> earText;
    std::vector<Ref<Text>> goldText;
    std::array<float, 3> ear{};
    std::array<std::int64_t, 3> gold{};
    std::int32_t rand = 0;  // sector of the running spin

    static constexpr int kSectors = 6;
    static constexpr float kSpinSeconds = 3.0f;
    static constexpr int kVideoSpins = 3;

    UITableView() = default;
    UITableView(const UITableView&) = default;
    void OnCloned(const CloneMap& map) override;

    // Opening: prices, spins, the multiplier, and the prizes fixed for this visit.
    void Open() override;
    // The close button; ignored while the wheel turns.
    void Close() override;
    // The spin button: a stored spin, or a video for three.
    void WatchTween();
    // The paid spin: 30 diamonds, charged and saved before the wheel turns.
    void SmileTurn();
    // The tutorial's free spin.
    virtual void GuideTurn();
    // Turns the wheel to a random sector over 3 s and pays it; nothing while turning or without
    // a spin.
    void TableTurn();
    // Pays sector `index` and counts the spin.
    void Get(int index);
    void UpdateVedioIma();

    // The wheel's z rotation, degrees, at which sector r sits under the pointer.
    static float SectorAngle(int r) { return -(1800.0f - 60.0f * float(r)); }

private:
    void UpdateTexts();
    void FlyBonus(int sector);
    Tween spin_;
};

}  // namespace wm
