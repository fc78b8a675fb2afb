// UITimedPopup: what the small pop-ups share: a text, opening through the screen manager without
// a second entry, and one timer that a new pop-up restarts.
#pragma once

#include <functional>
#include <string>

#include "engine/tween/DelayedCall.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

namespace wm {

class UITimedPopup : public UIBase {
public:
    Ref<Text> textTip;

    // Seconds a reward notice stays before it closes itself.
    static constexpr float kShowSeconds = 2.0f;

    // Open now, as far as the screen manager knows.
    bool IsListed() const;

protected:
    UITimedPopup() = default;
    // A copy has no timer of its own running.
    UITimedPopup(const UITimedPopup& other) : UIBase(other), textTip(other.textTip) {}
    void OnCloned(const CloneMap& map) override;

    void SetTipText(const std::string& tex);
    // Opens through the screen manager, unless already open: a pop-up replaced while it shows
    // keeps one entry, so one close lets the street move again.
    void OpenOnce();
    // Closes through the screen manager (check and checkGuide) if open.
    void CloseListed();
    // Cancels the running timer and runs `then` after `seconds` of game time instead.
    void RestartTimer(float seconds, std::function<void()> then);
    void CancelTimer() { timer_.Cancel(); }
    // The reward notices: text, open, and after kShowSeconds close and run `then`.
    void PopAndClose(const std::string& tex, std::function<void()> then);

private:
    DelayedCall timer_;
};

}  // namespace wm
