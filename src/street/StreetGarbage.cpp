// StreetGarbage: an item now and then at one of the street's fixed spots, and picking it up for gold.
#include "street/StreetGarbage.h"

#include <algorithm>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/world/BoxCollider.h"
#include "player/FeatureLock.h"
#include "player/GameData.h"
#include "player/MoneySource.h"
#include "player/SaveRecord.h"
#include "street/PlanMgr.h"
#include "street/WalkerLinks.h"

namespace wm {

namespace {

constexpr const char* kGarbageGuideKey = "garbageGuide";
constexpr int kGarbageGuideStep = 9;

// The collider is expected on the item's first child; an item without a child or collider is left
// as it is.
void SetTappable(Node* o, bool on) {
    if (o && o->childCount() > 0)
        if (auto* box = o->GetChild(0)->GetComponent<BoxCollider>()) box->SetEnabled(on);
}

// Zones 0 and 1 are strips along the first stretch and the bend, and any other number gives the
// third strip.
glm::vec3 GarbageSpot(Random& random, int zone) {
    switch (zone) {
    case 0:
        return {random.Range(-2.0f, 3.0f), 0.1f, -3.0f};
    case 1:
        return {-3.0f, 0.1f, random.Range(-2.0f, 3.0f)};
    default:
        return {random.Range(-10.0f, -5.0f), 0.1f, 4.0f};
    }
}

}  // namespace

// The timer starts over at zero even when Generate places nothing, so a refused attempt waits a
// full period, and one long frame makes one attempt at most.
void StreetGarbage::Update(PlanMgr& street, float dt) {
    count_ += dt;
    if (count_ <= period_) return;
    count_ = 0.0f;
    Generate(street);
}

// A Ref whose node was destroyed tests false. Such entries must go before Generate checks that the
// street is empty, or they would block new items.
void StreetGarbage::ForgetGone() {
    std::erase_if(lying, [](const Ref<Node>& r) { return !r; });
}

void StreetGarbage::Generate(PlanMgr& street) {
    auto* data = GameData::Instance;
    if (!data || data->Lock(FeatureLock::Gold)) return;
    ForgetGone();
    if (!lying.empty() || templates.empty()) return;
    Random& random = Engine::Get().random;
    // The roll is 0 to 2, wrapped to the number of templates: with two templates, rolls 0, 1 and 2
    // pick 0, 1 and 0.
    const int a = random.Range(0, 3) % int(templates.size());
    const int b = random.Range(0, 3);
    glm::vec3 pos = GarbageSpot(random, b);
    const bool firstGarbage = SaveRecords::GetInt(kGarbageGuideKey) == 0;
    // Until the guide has been shown, the item lies at a fixed spot instead of a random one.
    if (firstGarbage) pos = {-1.0f, 0.1f, -3.0f};
    Scene* scene = street.node()->scene();
    if (!scene || !templates[a]) return;
    Node* o = scene->Instantiate(*templates[a]);
    o->SetPosition(pos);
    o->SetLocalScale(glm::vec3(1.0f));
    o->SetActive(true);
    lying.emplace_back(o);
    // The key is set only when the guide really opens. If a screen is in the way, the item lies
    // there without a guide and the next one counts as the first again.
    if (!firstGarbage || WalkerLinks::AnyScreenOpen()) return;
    SaveRecords::SetInt(kGarbageGuideKey, 1);
    Ref<PlanMgr> self(&street);
    Ref<Node> item(o);
    WalkerLinks::OpenGuide(kGarbageGuideStep, o, glm::vec2(0.0f, 30.0f), [self, item] {
        if (self && item) self->RemoveGarbage(item.Get());
    });
}

// Fixes the reward at the moment of the tap, sinks the item for 0.6 seconds, and pays when it is
// down. The label and gold effect appear at once, at the spot where it lay.
void StreetGarbage::Remove(PlanMgr& street, Node* o) {
    if (!o) return;
    SetTappable(o, false);
    const std::int64_t now = WalkerLinks::GetSecondNum();
    // Pays two seconds of street income, so 50 per second gives 100. Halving the limit for the
    // test avoids overflow in the doubling, and a negative income pays 0.
    const std::int64_t coin = now > std::numeric_limits<std::int64_t>::max() / 2 ? std::numeric_limits<std::int64_t>::max()
                                                                                : std::max<std::int64_t>(2 * now, 0);
    Ref<PlanMgr> self(&street);
    Ref<Node> item(o);
    TweenManager::Get().LocalMoveY(o, -2.0f, 0.6f).SetEase(Ease::Linear).OnComplete([self, item, coin] {
        if (!self || !item) return;
        auto& list = self->garbage.lying;
        // The item's entry in `lying` is its claim to the reward. If Remove ran twice for one
        // item, the first completion erases the entry and the second finds none, so the gold is
        // paid once.
        auto it = std::find_if(list.begin(), list.end(), [&](const Ref<Node>& r) { return r.Get() == item.Get(); });
        if (it == list.end()) return;
        SetTappable(item.Get(), false);
        list.erase(it);
        if (Scene* scene = item->scene()) scene->Destroy(item.Get());
        if (GameData::Instance) GameData::Instance->MoneyNotSave(MoneyType::Gold, coin, MoneySource::Garbage);
    });
    street.GenerateIncome(o->position(), coin, false);
    street.GenerateEffect(street.effectGold.Get(), o->position(), nullptr, 1.0f);
}

}  // namespace wm
