// WalkerLinks: the walkers' calls into sound, tutorial, screens and HUD.
#include "street/WalkerLinks.h"

#include "audio/SoundController.h"
#include "audio/SoundMgr.h"
#include "engine/core/Node.h"
#include "street/StreetNotices.h"

namespace wm {

void WalkerLinks::PlaySound(int id) {
    if (playSound)
        playSound(id);
    else if (SoundMgr::Instance)
        SoundMgr::Instance->PlaySound(id);
}

SoundController* WalkerLinks::PlayAttachedSound(int id, Node* owner) {
    if (playAttachedSound) {
        playAttachedSound(id, owner);
        return nullptr;
    }
    return SoundMgr::Instance ? SoundMgr::Instance->PlaySound(id, {}, false, owner, true) : nullptr;
}

void WalkerLinks::ReleaseAttachedSound(SoundController* player) {
    SoundMgr* sound = SoundMgr::Instance;
    if (!player || !sound) return;
    Node* home = sound->soundNode ? sound->soundNode.Get() : sound->node();
    player->node()->SetParent(home, true);
    // The engine goes with its car: left looping where the car left, it would idle there for the
    // rest of the run, and hold a pooled player the next car could have used.
    player->Stop();
}

bool WalkerLinks::AnyScreenOpen() { return StreetNotices::AnyScreenOpen(); }

bool WalkerLinks::OpenGuide(int guideIndex, Node* target, glm::vec2 offset, std::function<void()> endAction) {
    if (openGuide) {
        openGuide(guideIndex, target, offset, std::move(endAction));
        return true;
    }
    return StreetNotices::OpenGuide(guideIndex, target, false, offset, std::move(endAction));
}

void WalkerLinks::ShowGetSecond(std::int64_t value) {
    keptGetSecond = value;
    StreetNotices::incomePerSecondCounted.Fire(value);
    if (showGetSecond) showGetSecond(value);
}

std::int64_t WalkerLinks::GetSecondNum() {
    return StreetNotices::ShownIncomePerSecond().value_or(keptGetSecond);
}

void WalkerLinks::Reset() {
    playSound = {};
    playAttachedSound = {};
    openGuide = {};
    showGetSecond = {};
    keptGetSecond = 0;
}

}  // namespace wm
