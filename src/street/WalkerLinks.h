// WalkerLinks: the walkers' calls into managers and screens that have no operation for them yet:
// sounds (the sound manager), the tutorial pointer, and the HUD's income-per-second display.
// The scene wires these when it assembles those parts; an unwired link does nothing, so the
// street runs headless and in tests (which may wire their own).
#pragma once

#include <cstdint>
#include <functional>

#include <glm/glm.hpp>

#include "ui/UIRoot.h"

namespace wm {

class Node;

struct WalkerLinks {
    // A sound played once, unattached (a SOUND ID).
    static inline std::function<void(int id)> playSound;
    // A looping sound on `owner`, and handing it to the sound manager before `owner` goes.
    static inline std::function<void(int id, Node* owner)> playAttachedSound;
    static inline std::function<void(Node* owner)> releaseAttachedSound;
    // Tutorial step `guideIndex` pointing at a street object, offset in canvas units; `endAction`
    // runs when the player completes it.
    static inline std::function<void(int guideIndex, Node* target, glm::vec2 offset, std::function<void()> endAction)>
        openGuide;
    // The HUD's display of the income per second.
    static inline std::function<void(std::int64_t value)> showGetSecond;

    // The income per second as the HUD keeps it: the last value the street computed.
    static inline std::int64_t getSecondNum = 0;

    // True while any screen is open.
    static bool AnyScreenOpen() { return UIRoot::Instance && !UIRoot::Instance->openList.empty(); }

    static void PlaySound(int id) {
        if (playSound) playSound(id);
    }
    static void PlayAttachedSound(int id, Node* owner) {
        if (playAttachedSound) playAttachedSound(id, owner);
    }
    static void ReleaseAttachedSound(Node* owner) {
        if (releaseAttachedSound) releaseAttachedSound(owner);
    }
    // False when no tutorial is wired, so the caller does not wait for a step nobody sees.
    static bool OpenGuide(int guideIndex, Node* target, glm::vec2 offset, std::function<void()> endAction) {
        if (!openGuide) return false;
        openGuide(guideIndex, target, offset, std::move(endAction));
        return true;
    }
    static void ShowGetSecond(std::int64_t value) {
        getSecondNum = value;
        if (showGetSecond) showGetSecond(value);
    }
    // Back to unwired (tests).
    static void Reset() {
        playSound = {};
        playAttachedSound = {};
        releaseAttachedSound = {};
        openGuide = {};
        showGetSecond = {};
        getSecondNum = 0;
    }
};

}  // namespace wm
