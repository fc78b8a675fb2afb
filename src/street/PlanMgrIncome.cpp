// PlanMgr: income labels, effects with their sounds, and the street's income per second.
#include <cmath>
#include <limits>

#include "config/ProtobufMsg.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "player/GameData.h"
#include "street/EffectController.h"
#include "street/EffectMgr.h"
#include "street/FPS.h"
#include "street/GroundItem.h"
#include "street/IncomeMgr.h"
#include "street/PlanMgr.h"
#include "street/WalkerLinks.h"

namespace wm {

namespace {

// Gold effects are dropped at this frame rate or below, to spare slow devices.
constexpr float kGoldEffectMinFps = 30.0f;

// The ID of SOUND row `row`, or -1.
int SoundOfRow(int row) {
    // `row` is a position in the sound table, not an ID, so it is checked against the table's size
    // before the lookup.
    auto* tables = ProtobufMsg::Instance;
    if (!tables || row < 0 || row >= tables->sound.items_size()) return -1;
    return tables->sound.items(row).id();
}

// Casting a float outside the 64-bit range is undefined in C++, so values are clamped first, with
// limits slightly inside the true range. NaN and both infinities give the maximum.
std::int64_t ToInt64(float v) {
    if (!std::isfinite(v) || v >= 9.2e18f) return std::numeric_limits<std::int64_t>::max();
    if (v <= -9.2e18f) return std::numeric_limits<std::int64_t>::min();
    return std::int64_t(v);
}

}  // namespace

void PlanMgr::GenerateIncome(Node* t, std::int64_t incomeNumber, bool isDouble, bool follow) {
    if (IncomeMgr::Instance) IncomeMgr::Instance->GetIncome(t, incomeNumber, isDouble, follow);
}

void PlanMgr::GenerateIncome(const glm::vec3& pos, std::int64_t incomeNumber, bool isDouble) {
    if (IncomeMgr::Instance) IncomeMgr::Instance->GetIncome(pos, incomeNumber, isDouble);
}

// Ordinary effects are cloned into the scene and returned. Gold is played by EffectMgr through its
// effectId instead and returns null, so a caller must not read null as a failure.
Node* PlanMgr::GenerateEffect(const Node* _effect, const glm::vec3& _pos, Node* _parent, float scale) {
    if (!_effect) return nullptr;
    // Gold is recognised by being the very template held in effectGold, so a caller has to pass
    // that node and not a copy of it.
    const bool gold = _effect == effectGold.Get();
    Node* e = nullptr;
    if (!gold) {
        Scene* scene = node()->scene();
        if (!scene) return nullptr;
        e = scene->Instantiate(*_effect, _parent ? _parent : effectNode.Get());
        e->SetPosition(_pos);
        e->SetLocalScale(glm::vec3(scale));
        e->SetActive(true);
    } else if (fps && fps->fps > kGoldEffectMinFps && EffectMgr::Instance) {
        if (auto* ec = _effect->GetComponent<EffectController>())
            EffectMgr::Instance->Play(ec->effectId, _pos, _parent, scale);
    }
    // Rows 9 to 11 are positions in the sound table, and -1 stays silent. The gold sound plays
    // even when the frame rate kept the effect itself from showing.
    int row = -1;
    if (_effect == effectBuildingLevelUp.Get() || _effect == effectUIBuildingLevelUp.Get())
        row = 9;
    else if (_effect == effectBuildingChangedFireworks.Get())
        row = 10;
    else if (gold)
        row = 11;
    if (row >= 0) WalkerLinks::PlaySound(SoundOfRow(row));
    return e;
}

// Adds up each built shop's rate, hands the total to the display and returns it. Without GameData
// every plot is skipped and the total shown is 0.
std::int64_t PlanMgr::UpdateGetSecond() {
    std::int64_t end = 0;
    auto* data = GameData::Instance;
    for (auto& ref : grounds) {
        GroundItem* g = ref.Get();
        if (!data || !g || g->buildingId < 0) continue;
        const float capacity = data->GetHouseCapacity(g->buildingId, g->buildingLevel);
        const float cost = float(data->GetHouseCost(g->buildingId, g->pro1));
        const float time = data->GetHouseTime(g->buildingId, g->pro2);
        // A non-positive service time would mean an endless rate: such a shop adds nothing.
        if (time <= 0.0f) continue;
        // Fractions are dropped per shop, before the sum: capacity 4, cost 10 and time 5 give 4 *
        // 10 * 0.7 / 5 = 5.6, which counts as 5.
        const std::int64_t shop = ToInt64(capacity * cost * 0.7f / time);
        // Compares with the room left before adding, because a signed overflow is undefined; a
        // total that would pass the maximum stays at it.
        end = shop > std::numeric_limits<std::int64_t>::max() - end ? std::numeric_limits<std::int64_t>::max() : end + shop;
    }
    WalkerLinks::ShowGetSecond(end);
    return end;
}

}  // namespace wm
