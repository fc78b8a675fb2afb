// PeopleController: customers and cars walking, searching, shopping, paying and leaving.
#include "street/PeopleController.h"

#include <algorithm>
#include <cmath>

#include "audio/SoundController.h"
#include "config/ProtobufMsg.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/world/Animator.h"
#include "engine/world/Camera.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/Physics.h"
#include "player/GameData.h"
#include "player/MoneySource.h"
#include "street/GroundItem.h"
#include "street/HPController.h"
#include "street/PlanMgr.h"
#include "street/StreetNotices.h"
#include "street/WalkerLinks.h"

namespace wm {

namespace {

// Gives null without tables or for an id outside them, so each caller needs a fallback for a
// missing row.
const tessaline::PERSON* PersonRow(int id) {
    auto* tables = ProtobufMsg::Instance;
    if (!tables || id < 0 || id >= tables->person.items_size()) return nullptr;
    return &tables->person.items(id);
}

// Shop searches look from about waist height, so they meet the shop boxes standing on the ground.
constexpr glm::vec3 kEyeHeight{0.0f, 0.5f, 0.0f};

}  // namespace

// Height is ignored: from (0, 0, 0) to (3, 5, 4) the distance is 5, from the 3 and the 4 alone.
float PeopleController::FlatDistance(const glm::vec3& a, const glm::vec3& b) {
    // Walkers ride on the navigation mesh, which may sit a little above the plots' own height.
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

// Sets the walker up in a fixed order: the agent must exist and be reset before it gets a speed
// and a destination, and the thief setup comes last, when agent, budget and bar are in place.
void PeopleController::PeopleInit(int _id) {
    id = _id;
    needRay = true;
    isBeUse = true;
    isEating = false;
    PlanMgr* plan = PlanMgr::Instance;
    endTransform = toTrans = plan ? plan->endTransform.Get() : nullptr;

    render = node()->GetComponentInChildren<MeshRenderer>(true);
    if (id == 0 && node()->childCount() > 0) ani = node()->GetChild(0)->GetComponentInChildren<Animator>(true);

    navmeshAgent = node()->GetComponent<NavMeshAgent>();
    if (!navmeshAgent) navmeshAgent = node()->AddComponent<NavMeshAgent>();
    ResetAgent();
    const tessaline::PERSON* row = PersonRow(id);
    if (!row) Log::Warning("PeopleController: no PERSON row {} for walker {}", id, node()->name());
    // A missing row or a speed that is not positive falls back to 1, so the walker still moves.
    speedStart = row && row->speed() > 0.0f ? row->speed() : 1.0f;
    navmeshAgent->SetSpeed(speedStart);
    GoTo(toTrans.Get());

    // consumerPower keeps the full budget for the bar's ratio while consumerSurplus is what is
    // left. Without game data both are 0, and UpdateRay then refuses every shop.
    consumerSurplus = consumerPower = GameData::Instance ? GameData::Instance->GetRoleBasePower(id) : 0;

    // The bar hangs under the street's hpNode, not under the walker, so ToEnd and OnDestroy have
    // to remove it themselves.
    if (plan && plan->hpItem) {
        Node* bar = node()->scene()->Instantiate(*plan->hpItem, plan->hpNode.Get());
        bar->SetLocalScale(glm::vec3(1.0f));
        hp = bar->GetComponent<HPController>();
        if (hp) {
            hp->Icon(-1);
            if (Node* back = hp->Background()) back->SetActive(false);
            if (hp->slider) hp->slider->SetActive(false);
        } else {
            Log::Warning("PeopleController: the bar template has no HPController");
        }
        bar->SetActive(true);
    }

    if (id == 0) {
        isThief = true;
        ThiefSetup();
    }
}

// A car gets no budget and no bar; isCar makes Update stop before the shop search. A negative
// sound index means a silent car.
void PeopleController::CarInit(int _carSound) {
    PlanMgr* plan = PlanMgr::Instance;
    endTransform = toTrans = plan ? plan->endTransform.Get() : nullptr;
    navmeshAgent = node()->GetComponent<NavMeshAgent>();
    if (!navmeshAgent) navmeshAgent = node()->AddComponent<NavMeshAgent>();
    ResetAgent();
    GoTo(toTrans.Get());
    isCar = true;
    carSound = _carSound;
    if (carSound >= 0) carSoundController = WalkerLinks::PlayAttachedSound(carSound, node());
}

// Expects navmeshAgent to be set; both callers add a missing agent first.
void PeopleController::ResetAgent() {
    // Off and on again: the agent forgets any old path and stands where its node is.
    navmeshAgent->SetEnabled(false);
    navmeshAgent->SetEnabled(true);
}

// Restarts the progress watch, so each new target gets the full time before the walker gives up. A
// null target changes nothing: the old destination stays.
void PeopleController::GoTo(Node* target) {
    if (!target || !navmeshAgent) return;
    // Larger than any street distance, so the next measurement counts as progress.
    closest = 1e30f;
    stalled = 0.0f;
    // The position is taken once; a target that moves later is not followed until GoTo is called
    // again.
    navmeshAgent->SetDestination(target->position());
}

// Progress is measured against the nearest distance reached so far, not the last frame, so pacing
// back and forth does not count. From a closest of 10, the walker must get below 10 minus
// kProgressStep to clear the stalled time.
void PeopleController::TrackProgress(float dt) {
    // Inside a shop the walker waits on purpose.
    if (isEating) return;
    if (away < closest - kProgressStep) {
        closest = away;
        stalled = 0.0f;
    } else {
        stalled += dt;
    }
}

// The distance is measured first because the steps below share it. Thieves branch off before the
// progress watch, cars after it, so a stuck car also leaves; only customers go on to search or
// visit.
void PeopleController::Update(float dt) {
    Node* target = toTrans.Get();
    away = target ? FlatDistance(node()->position(), target->position()) : 0.0f;
    if (target && target == endTransform.Get() && away < kEndReach) {
        ToEnd();
        // ToEnd gives the walker up for removal, so nothing more may run on it this frame.
        return;
    }
    UpdateHPPos();
    if (isThief) {
        ThiefControllerUpdate(dt);
        return;
    }
    TrackProgress(dt);
    if (target && target == endTransform.Get() && stalled > kGiveUpSeconds) {
        // The end is out of reach from here: the walker leaves the street rather than stand for good.
        Log::Warning("PeopleController: '{}' made no way toward the street end for {} s; it leaves {} from it",
                     node()->name(), kGiveUpSeconds, away);
        ToEnd();
        return;
    }
    if (isCar) return;
    if (needRay)
        LookForShop(dt);
    else
        VisitShop(dt);
}

// Casts rays once per rayTimeMax rather than each frame. When UpdateRay returns true a shop has
// been taken, and the search ends there.
void PeopleController::LookForShop(float dt) {
    rayTime -= dt;
    if (rayTime > 0.0f) return;
    rayTime = rayTimeMax;
    const glm::vec3 eye = node()->position() + kEyeHeight;
    const glm::vec3 right = node()->right();
    auto hit = Physics::Raycast(eye, right, rayLength);
    if (!hit) return;
    if (UpdateRay(*hit)) return;
    if (auto left = Physics::Raycast(eye, -right, rayLength)) UpdateRay(*left);
}

// Checks whether the walker may visit the shop that was hit and, if so, reserves a place at once.
// True means the place is reserved and the walker is on its way; on false nothing has changed.
bool PeopleController::UpdateRay(const RaycastHit& hit) {
    if (isBeThief) return false;
    Node* hitNode = hit.transform();
    // The ray may hit a collider deep inside the building, so the plot is looked up through the
    // parents.
    GroundItem* plot = hitNode ? hitNode->GetComponentInParent<GroundItem>() : nullptr;
    if (!plot || plot->buildingId < 0 || consumerSurplus <= 0) return false;
    auto* data = GameData::Instance;
    if (!data) return false;
    // The two counters run in opposite directions: guestCarPeople holds places still free and must
    // be above 0, while guest holds places taken and must be below the capacity. With a capacity
    // of 3, a guest count of 2 lets one more in and 3 refuses.
    if (isCarPeople) {
        if (plot->guestCarPeople <= 0) return false;
    } else if (plot->guest >= int(data->GetHouseCapacity(plot->buildingId, plot->pro0))) {
        return false;
    }
    // A shop already visited or given up is not tried again by this walker.
    if (std::find(uuidList.begin(), uuidList.end(), plot->uuid) != uuidList.end()) return false;

    needRay = false;
    isEating = false;
    toGround = plot;
    // Kept so that VisitShop can tell when another building, or none, has taken this one's place.
    curGroundId = plot->uuid;
    // The place is counted on choosing, not on arrival, so walkers still on their way cannot
    // overfill the shop.
    if (isCarPeople)
        plot->guestCarPeople -= 1;
    else
        plot->guest += 1;
    toTrans = plot->node();
    GoTo(plot->node());
    // The length of stay is fixed here; an upgrade during the walk does not change this visit.
    eattingTime = data->GetHouseTime(plot->buildingId, plot->pro2);
    return true;
}

// Runs each frame from the choice of a shop until HeadForEnd sets needRay again: walk there,
// enter, wait, then leave and pay. The building is checked first each time, because it can change
// during any of these stages.
void PeopleController::VisitShop(float dt) {
    GroundItem* plot = toGround.Get();
    // The walker may already be inside and hidden, so its renderer and agent are switched back on
    // before HeadForEnd gives the agent a destination.
    if (!plot || curGroundId != plot->uuid) {
        // The building was sold or moved: walk on without paying; the sale reset the counters.
        if (render) render->SetEnabled(true);
        if (navmeshAgent) navmeshAgent->SetEnabled(true);
        // This is the plot's present uuid, so whatever stands there now is skipped as well.
        if (plot) uuidList.push_back(plot->uuid);
        isEating = false;
        HeadForEnd();
        return;
    }
    // The stay counts down only within reach of the shop; until then only the stalled time can end
    // the visit.
    if (away > kShopReach) {
        if (stalled > kGiveUpSeconds) GiveUpShop(*plot);
        return;
    }
    // With 2 s to stay and steps of 0.5 s, the first update enters and the fourth reaches 0 and
    // leaves. A stay of 0 enters and leaves in one update.
    eattingTime -= dt;
    if (!isEating) EnterShop(*plot);
    if (eattingTime > 0.0f) return;
    // Leaving comes first because it switches the agent on again, which HeadForEnd needs.
    // UpdateInfo follows Pay so that the bar shows the reduced budget.
    LeaveShop(*plot);
    if (plot->buildingId >= 0) Pay(*plot);
    uuidList.push_back(plot->uuid);
    HeadForEnd();
    UpdateInfo();
}

// Undoes just the reservation made in UpdateRay; guestReally stays as it is because the walker
// never went in.
void PeopleController::GiveUpShop(GroundItem& plot) {
    // Its place is handed back so the shop does not stay full of customers that never come, and
    // it does not try this shop again.
    Log::Warning("PeopleController: '{}' made no way toward the shop on plot {} for {} s; it walks on {} from it",
                 node()->name(), plot.groundIndex, kGiveUpSeconds, away);
    if (isCarPeople)
        plot.guestCarPeople += 1;
    else
        plot.guest -= 1;
    if (PlanMgr* plan = PlanMgr::Instance) plan->UpdateGuest(plot);
    uuidList.push_back(plot.uuid);
    HeadForEnd();
}

// Called once per visit, as isEating blocks a second call. The walker is hidden and its agent
// stopped; LeaveShop, or the changed-building branch of VisitShop, must switch both on again.
void PeopleController::EnterShop(GroundItem& plot) {
    isEating = true;
    if (GameData::Instance && GameData::Instance->openHP == 1) SetHPActive(true);
    if (render) render->SetEnabled(false);
    if (navmeshAgent) navmeshAgent->SetEnabled(false);
    if (isCarPeople)
        plot.guestCarPeople -= 1;
    else
        plot.guestReally += 1;
    if (PlanMgr* plan = PlanMgr::Instance) plan->UpdateGuest(plot);
}

void PeopleController::LeaveShop(GroundItem& plot) {
    isEating = false;
    if (isCarPeople) {
        plot.guestCarPeople += 1;
    } else {
        // A customer counts in guest from the reservation and in guestReally from entry, so both
        // end here.
        plot.guest -= 1;
        plot.guestReally -= 1;
    }
    if (PlanMgr* plan = PlanMgr::Instance) plan->UpdateGuest(plot);
    if (render) render->SetEnabled(true);
    if (navmeshAgent) navmeshAgent->SetEnabled(true);
}

// Bonuses are added, not multiplied: an earning of 1 with the time package, the bought double and
// a doubled plot gives 1 + 0.2 + 1 + 1 = 3.2. A price of 100 then comes to about 320, and a
// customer with 250 left pays 250.
void PeopleController::Pay(GroundItem& plot) {
    PlanMgr* plan = PlanMgr::Instance;
    auto* data = GameData::Instance;
    if (!plan || !data) return;
    float m = plan->earning;
    if (data->buyTimePackage == 1.0f) m += 0.2f;
    // The first-purchase pack sells a doubled earning: it pays as the multiplier on the HUD says.
    if (data->buyDouble) m += 1.0f;
    bool isDouble = false;
    const tessaline::PERSON* row = PersonRow(id);
    // A doubled plot and the role's favoured store share one bonus: when both apply, still only 1
    // is added.
    if (plot.isDouble || (row && row->store() == plot.buildingId)) {
        m += 1.0f;
        isDouble = true;
    }
    // Car people skip the price and hand over all they have left.
    std::int64_t amount = consumerSurplus;
    if (!isCarPeople) {
        const float price = float(data->GetHouseCost(plot.buildingId, plot.pro1)) * m;
        // A price beyond the 64-bit range (or not a number) is held to the budget anyway.
        const std::int64_t cost = std::isfinite(price) && price < 9.2e18f ? std::int64_t(std::max(price, 0.0f))
                                                                            : consumerSurplus;
        amount = std::min(cost, consumerSurplus);
    }
    amount = std::max<std::int64_t>(amount, 0);
    data->MoneyNotSave(MoneyType::Gold, amount, MoneySource::CustomerPayment);
    consumerSurplus -= amount;
    // Counts customers, not payments: a walker that pays in a second shop is not counted again.
    if (payments++ == 0) ++servedCount;
    StreetNotices::customerPaid.Fire(amount);
    plan->GenerateIncome(plot.node(), amount, isDouble, true);
    plan->GenerateEffect(plan->effectGold.Get(), plot.node()->position() + tinkerUp, nullptr, 1.0f);
}

// The street end is the resting target between visits; needRay lets another shop divert the walker
// on the way.
void PeopleController::HeadForEnd() {
    toTrans = endTransform.Get();
    needRay = true;
    GoTo(toTrans.Get());
}

void PeopleController::UpdateInfo() {
    HPController* bar = hp.Get();
    if (!bar) return;
    // With 30 left of 120 the bar fills to 0.25; a full budget of 0 gives an empty bar instead of
    // a division by zero.
    if (Image* fill = bar->hp.Get())
        fill->SetFillAmount(consumerPower > 0 ? float(consumerSurplus) / float(consumerPower) : 0.0f);
    bar->node()->SetActive(true);
    // A spent budget swaps the bar's background for the "spent" icon.
    if (consumerSurplus <= 0) {
        if (Node* back = bar->Background()) back->SetActive(false);
        bar->Icon(0);
    }
}

// The bar is not a child of the walker, so it has to be moved after it each frame.
void PeopleController::UpdateHPPos() {
    HPController* bar = hp.Get();
    Camera* cam = Camera::main();
    // Headless, no one sees the bar: leave the camera maths out.
    if (!bar || !cam || !Engine::Get().drawsFrames) return;
    PlanMgr* plan = PlanMgr::Instance;
    Canvas* canvas = plan ? plan->uiCanvas.Get() : nullptr;
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    const glm::vec2 p = cam->WorldToCanvasPoint(node()->position() + tinkerUp, scale);
    hpPos = glm::vec3(p, 0.0f);
    bar->node()->SetLocalPosition(hpPos);
}

void PeopleController::SetHPActive(bool active) {
    if (HPController* bar = hp.Get())
        if (Node* back = bar->Background()) back->SetActive(active);
}

// State 0 walks and 1 idles, done by swapping the material's animation texture. Role 1 uses entry
// 0 and role 3 entry 2; an id past the end of the list leaves the texture alone.
void PeopleController::SetAnim(int state) {
    PlanMgr* plan = PlanMgr::Instance;
    if (!plan || !render || (state != 0 && state != 1)) return;
    const auto& list = state == 0 ? plan->walkTex : plan->idleTex;
    // Thieves and cars (id 0) have no entry: the lists start at role 1.
    if (id < 1 || id > int(list.size())) return;
    render->material().SetTexture("_AnimMap", list[id - 1]);
}

// Settles the walker's reward, removes its bar and hands it over for removal. Customers who still
// have money left bring no smiles and no experience.
void PeopleController::ToEnd() {
    if (HPController* bar = hp.Get()) {
        // Only customers reward the player; a thief's empty budget is no spent one.
        if (consumerSurplus <= 0 && !isThief) {
            const tessaline::PERSON* row = PersonRow(id);
            std::int64_t s = row ? row->praisecoin() : 0;
            // A reward of 3 turns into a loss of 6; a player who has only 4 smiles then loses 4.
            if (isBeThief) s = -2 * s;
            if (auto* data = GameData::Instance) {
                // A robbed customer costs smiles, but never more than the player has.
                s = std::max(s, -data->GetMoney(MoneyType::Smile));
                data->MoneyNotSave(MoneyType::Smile, s, MoneySource::CustomerPayment);
                StreetNotices::customerLeft.Fire(s);
                data->GetExp(1);
            }
        }
        node()->scene()->Destroy(bar->node());
        // Cleared so that OnDestroy finds no bar to remove a second time.
        hp = nullptr;
    }
    if (isCar) WalkerLinks::ReleaseAttachedSound(carSoundController.Get());
    if (PlanMgr* plan = PlanMgr::Instance)
        plan->RemovePeople(this);
    else
        node()->scene()->Destroy(node());
}

void PeopleController::OnCloned(const CloneMap& map) {
    map.Remap(endTransform);
    map.Remap(toTrans);
    map.Remap(navmeshAgent);
    map.Remap(ani);
    map.Remap(render);
    map.Remap(hp);
    map.Remap(toGround);
    map.Remap(carSoundController);
    map.Remap(thiefTarget);
}

void PeopleController::OnDestroy() {
    // A walker removed another way (a scene switch) takes its bar with it.
    // (While a scene unloads everything is already switched off and goes anyway.)
    HPController* bar = hp.Get();
    if (bar && bar->node()->activeInHierarchy())
        if (Scene* scene = bar->node()->scene()) scene->Destroy(bar->node());
}

}  // namespace wm
