// PeopleController: the thief's prowl, chase, robbery and flight, and the two ways to catch it.
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/world/Animator.h"
#include "player/GameData.h"
#include "player/MoneySource.h"
#include "player/SaveRecord.h"
#include "street/HPController.h"
#include "street/PeopleController.h"
#include "street/PlanMgr.h"
#include "street/StreetNotices.h"
#include "street/WalkerLinks.h"

namespace wm {

namespace {

// Drives a thief through the values of thiefCondition: he waits out a countdown, chases a walker,
// robs it and leaves. ThiefControllerUpdate is the per-frame step and hands over to the methods
// that change the state. The thief and his victim share thiefTarget, the victim's isBeThief mark
// and its remaining budget, from which the catch reward is worked out. A catch comes from the
// shield button or from the third tap, and both end in BtnThief. The static
// PlanMgr::generateThiefStart holds the robbery timer while the tutorial is on screen.
constexpr const char* kThiefGuideKey = "thiefGuide";
constexpr int kThiefGuideStep = 16;
constexpr float kVictimReach = 10.0f;
constexpr float kRobberyReach = 0.5f;
constexpr int kCatchTaps = 3;
constexpr std::int64_t kCatchRewardFactor = 20;
// The hp bar's icons: the catch shield over a robbing thief, and the same shield over a prowling
// one, which counts as a tap on him.
constexpr int kCatchIcon = 2;
constexpr int kTapMeIcon = 3;
// Each counted tap makes the thief jump this much bigger and back, seconds.
constexpr float kTapPunch = 1.3f;
constexpr float kTapPunchSeconds = 0.18f;

// Tests by division because the product itself could overflow. With factor 20, values above
// 461168601842738790 return the 64-bit maximum. The factor must be positive, and negative values
// are not limited, so the caller clamps to zero first.
std::int64_t SaturatingTimes(std::int64_t value, std::int64_t factor) {
    if (value > std::numeric_limits<std::int64_t>::max() / factor) return std::numeric_limits<std::int64_t>::max();
    return value * factor;
}

}  // namespace

void PeopleController::ThiefSetup() {
    thiefTime = SaveRecords::GetInt(kThiefGuideKey) == 0 ? 18.0f : Engine::Get().random.Range(10.0f, 20.0f);
    HPController* bar = hp.Get();
    // A bar with fewer than three icons leaves the thief without either catch handler, though his
    // countdown is already set.
    if (!bar || bar->icons.size() < 3 || !bar->icons[kCatchIcon]) return;
    Ref<PeopleController> self(this);
    if (auto* button = bar->icons[kCatchIcon]->node()->GetComponent<Button>()) {
        // The handler tests its Ref before the call, since a click may arrive after the walker is
        // gone.
        button->onClick.AddListener([self] {
            if (self) self->BtnThief(0);
        });
    }
    if (bar->icons.size() <= kTapMeIcon || !bar->icons[kTapMeIcon]) return;
    if (auto* button = bar->icons[kTapMeIcon]->node()->GetComponent<Button>()) {
        button->onClick.AddListener([self] {
            if (self) self->ClickThief();
        });
    }
    bar->Icon(kTapMeIcon);  // from the first moment, he shows he can be caught
}

void PeopleController::Flee() {
    thiefCondition = 3;
    if (hp) hp->Icon(-1);
    HeadForEnd();
}

void PeopleController::SetThiefAnim(int value) {
    if (ani) ani->SetInteger("player", value);
}

void PeopleController::ThiefControllerUpdate(float dt) {
    switch (thiefCondition) {
    case 0:
        thiefTime -= dt;
        // Each path below moves thiefCondition off 0, so the search or the scripted robbery starts
        // once per thief.
        if (thiefTime >= 0.0f) return;
        if (SaveRecords::GetInt(kThiefGuideKey) == 1)
            FindVictim();
        else
            StartFirstRobbery();
        return;
    case 1: {
        PeopleController* victim = thiefTarget.Get();
        if (!victim) {
            Flee();
            SetThiefAnim(0);
            return;
        }
        // The victim keeps walking, so the destination is refreshed on each step of the chase.
        if (navmeshAgent) navmeshAgent->SetDestination(victim->node()->position());
        if (FlatDistance(node()->position(), victim->node()->position()) <= kRobberyReach) StartRobbery();
        return;
    }
    case 2:
        // Set back to 1 before each subtraction, the timer cannot run out on frames shorter than a
        // second: at dt 0.02 it stays at 0.98 until the flag returns.
        if (!PlanMgr::generateThiefStart) thiefingTime = 1.0f;  // held while the tutorial shows it
        thiefingTime -= dt;
        if (thiefingTime <= 0.0f) FinishRobbery();
        return;
    default:
        return;
    }
}

void PeopleController::FindVictim() {
    PlanMgr* plan = PlanMgr::Instance;
    PeopleController* best = nullptr;
    float bestDistance = kVictimReach;
    if (plan) {
        for (auto& ref : plan->peoplesController) {
            PeopleController* p = ref.Get();
            // Passes over walkers not looking for a shop, already claimed by a thief, or with no
            // budget left, as these would yield nothing or be robbed twice.
            if (!p || !p->needRay || p->isBeThief || p->isThief || p->consumerSurplus == 0) continue;
            const float d = FlatDistance(node()->position(), p->node()->position());
            // The first candidate may stand at exactly 10 units; later ones must be strictly
            // nearer, so on a tie the earlier in the list wins.
            if (d <= bestDistance && (!best || d < bestDistance)) {
                best = p;
                bestDistance = d;
            }
        }
    }
    if (!best) {
        Flee();
        return;
    }
    // Claimed before the chase begins, so another thief's search skips this walker.
    best->isBeThief = true;
    thiefTarget = best;
    if (navmeshAgent) {
        navmeshAgent->SetSpeed(2.5f * speedStart);
        navmeshAgent->SetDestination(best->node()->position());
    }
    thiefCondition = 1;
}

// Places a victim half a unit away, which is already the robbery reach, and so skips the chase.
// Clearing generateThiefStart stops both the robbery timer and PlanMgr's countdown to the next
// thief, so each way out after that must set it again.
void PeopleController::StartFirstRobbery() {
    PlanMgr* plan = PlanMgr::Instance;
    PeopleController* victim =
        plan ? plan->GeneratePerson(1, node()->position() + glm::vec3(-0.5f, 0.0f, 0.0f), false) : nullptr;
    if (!victim) {
        Flee();
        return;
    }
    PlanMgr::generateThiefStart = false;
    victim->isBeThief = true;
    thiefTarget = victim;
    StartRobbery();
    if (WalkerLinks::AnyScreenOpen()) {
        // Nobody can be shown the step now: let this robbery run as any other, and keep the
        // tutorial for the next thief instead of freezing this one (and every later thief).
        PlanMgr::generateThiefStart = true;
        return;
    }
    SaveRecords::SetInt(kThiefGuideKey, 1);
    Ref<PeopleController> self(this);
    const bool shown = WalkerLinks::OpenGuide(kThiefGuideStep, node(), glm::vec2(0.0f, 30.0f), [self] {
        PlanMgr::generateThiefStart = true;
        if (self) self->BtnThief(0);
    });
    // With no guide opened its callback will not run, so the flag is restored here.
    if (!shown) PlanMgr::generateThiefStart = true;
}

void PeopleController::StartRobbery() {
    PeopleController* victim = thiefTarget.Get();
    if (!victim) return;
    node()->LookAt(victim->node()->position());
    SetThiefAnim(3);
    victim->SetAnim(1);
    if (hp) hp->Icon(kCatchIcon);
    if (navmeshAgent) navmeshAgent->Stop();
    if (victim->navmeshAgent) victim->navmeshAgent->Stop();
    thiefCondition = 2;
}

void PeopleController::FinishRobbery() {
    SetThiefAnim(0);
    if (hp) {
        hp->Icon(-1);
        if (hp->hp) hp->hp->node()->SetActive(false);
    }
    // The thief is sent off before the victim is looked up, so he leaves even if the victim has
    // gone.
    thiefCondition = 3;
    if (navmeshAgent) {
        navmeshAgent->SetSpeed(2.0f * speedStart);
        navmeshAgent->Resume();
    }
    HeadForEnd();
    PeopleController* victim = thiefTarget.Get();
    if (!victim) return;
    victim->SetAnim(0);
    if (victim->navmeshAgent) victim->navmeshAgent->Resume();
    // With the budget at zero FindVictim will not choose this walker again, and a later catch of
    // this thief would be worth 0.
    victim->consumerSurplus = 0;
    victim->HeadForEnd();
    if (victim->hp) victim->hp->Icon(1);
}

// Ends the thief's run from whatever state he is in and frees the victim. The reward is 20 times
// the victim's remaining budget, so 150 left pays 3000; the budget itself is not reduced. If the
// victim is gone, the notice carries 0 and goes out on the first catch only.
void PeopleController::BtnThief(int state) {
    const bool first = !caught;
    caught = true;
    if (hp) hp->Icon(-1);
    thiefCondition = 3;
    if (navmeshAgent) {
        navmeshAgent->SetEnabled(true);
        navmeshAgent->SetSpeed(2.0f * speedStart);
        navmeshAgent->Resume();
    }
    HeadForEnd();
    SetThiefAnim(state);
    PeopleController* victim = thiefTarget.Get();
    if (!victim) {
        if (first) StreetNotices::thiefCaught.Fire(0);
        return;
    }
    // Released at once, so a second catch (button, then taps) cannot pay twice.
    thiefTarget = nullptr;
    const std::int64_t reward = SaturatingTimes(std::max<std::int64_t>(victim->consumerSurplus, 0), kCatchRewardFactor);
    if (PlanMgr* plan = PlanMgr::Instance) {
        plan->GenerateIncome(node(), reward, false, true);
        plan->GenerateEffect(plan->effectGold.Get(), node()->position() + glm::vec3(0.0f, 1.0f, 0.0f), nullptr, 1.0f);
    }
    if (GameData::Instance) GameData::Instance->MoneyNotSave(MoneyType::Gold, reward, MoneySource::ThiefCaught);
    StreetNotices::thiefCaught.Fire(reward);
    victim->isBeThief = false;
    if (victim->navmeshAgent) {
        victim->navmeshAgent->SetEnabled(true);
        victim->navmeshAgent->Resume();
    }
    victim->HeadForEnd();
    victim->SetAnim(0);
}

void PeopleController::ClickThief() {
    if (!isThief) return;
    clickTimes += 1;
    // The count may pass three, but later taps stop here, so the delayed departure is scheduled
    // once.
    if (clickTimes > kCatchTaps) return;
    PunchOnTap();
    if (clickTimes != kCatchTaps) return;
    BtnThief(5);
    // Must follow BtnThief, which resumes the agent; he stands still for two seconds before
    // leaving.
    if (navmeshAgent) navmeshAgent->Stop();
    TweenManager::Get().Invoke(this, 2.0f, [this] { LeaveAfterCatch(); });
}

void PeopleController::PunchOnTap() {
    TweenManager& tweens = TweenManager::Get();
    tweens.Kill(node(), true);  // back at its own size before the next jump
    // Read after the running tween is finished. Taken in mid-jump, the enlarged scale would become
    // the new base, and two quick taps could reach 1.3 times 1.3, or 1.69.
    const glm::vec3 size = node()->localScale();
    node()->SetLocalScale(size * kTapPunch);
    tweens.Scale(node(), size, kTapPunchSeconds);
}

void PeopleController::LeaveAfterCatch() {
    // Stopped again because a press of the catch button during the wait would have resumed the
    // agent.
    if (navmeshAgent) navmeshAgent->Stop();
    ToEnd();
}

}  // namespace wm
