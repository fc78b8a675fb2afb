// RewardCards: the day cells of the login reward, "UI/Login/<state>": today's
// cell is a bright blue card, a claimed one golden with a tick, one not yet
// reachable a quiet grey. Sliced, so a cell of any size keeps its rounded
// corners.
#include "scene/art/IconFamilies.h"
#include "scene/art/IconStyle.h"

namespace wm::art {

namespace {

Path Card() { return Path().RoundRect({4, 4}, {124, 124}, 24); }

void Today(VectorPainter& p) {
    Outlined(p, Card(), TopLit(ink::kSky, 4, 124, 0.3f), 5.0f);
    p.PushClip(Card());
    p.RoundRect({12, 10}, {116, 34}, 12, glm::vec4(1, 1, 1, 0.35f));
    p.PopClip();
}

void Claimed(VectorPainter& p) {
    Outlined(p, Card(), TopLit(ink::kGold, 4, 124, 0.25f), 5.0f);
    p.Circle({104, 24}, 16, ink::kGreen);
    p.Polyline({{96, 24}, {102, 30}, {112, 18}}, 5, ink::kWhite);
}

void Later(VectorPainter& p) { Outlined(p, Card(), TopLit(Hex(0xe4e1ea), 4, 124, 0.12f), 4.0f); }

IconPicture Cell(std::string path, void (*paint)(VectorPainter&)) {
    return {std::move(path), {128, 128}, glm::vec2(0.0f), glm::vec4(34), paint};
}

}  // namespace

void AddRewardCards(std::vector<IconPicture>& out) {
    out.push_back(Cell("UI/Login/blue", Today));
    out.push_back(Cell("UI/Login/yellow", Claimed));
    out.push_back(Cell("UI/Login/noGet", Later));
}

}  // namespace wm::art
