// WalkerLinks: where the walkers, garbage and income labels reach the sound manager, and through
// StreetNotices the tutorial pointer, the screen manager and the HUD, kept in one place. A test may intercept a call by
// setting its hook; unhooked, each goes to the game's own manager when it is there.
#pragma once

#include <cstdint>
#include <functional>

#include <glm/glm.hpp>

namespace wm {

class Node;
class SoundController;

struct WalkerLinks {
    static inline std::function<void(int id)> playSound;
    static inline std::function<void(int id, Node* owner)> playAttachedSound;
    static inline std::function<void(int guideIndex, Node* target, glm::vec2 offset, std::function<void()> endAction)>
        openGuide;
    static inline std::function<void(std::int64_t value)> showGetSecond;

    // A sound played once, unattached (a SOUND ID).
    static void PlaySound(int id);
    // A sound that plays on `owner` and moves with it; null without a sound manager.
    static SoundController* PlayAttachedSound(int id, Node* owner);
    // Hands a player attached to a walker over to the sound manager, so it outlives the walker,
    // and stops it: a car's engine ends when the car leaves the street.
    static void ReleaseAttachedSound(SoundController* player);
    static bool AnyScreenOpen();
    // Tutorial step `guideIndex` pointing at a street object, offset in canvas units; `endAction`
    // runs when the player completes it. False when there is no tutorial to show it.
    static bool OpenGuide(int guideIndex, Node* target, glm::vec2 offset, std::function<void()> endAction);
    // The HUD keeps and shows the income per second.
    static void ShowGetSecond(std::int64_t value);
    // The income per second as the HUD keeps it.
    static std::int64_t GetSecondNum();

    // Back to unhooked (tests).
    static void Reset();

private:
    static inline std::int64_t keptGetSecond = 0;  // without a HUD
};

}  // namespace wm
