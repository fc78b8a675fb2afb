// ExitGame: the back key. While a screen is open it closes the topmost one as its close button
// would; on the bare street a first press shows a hint that fades out over about a second, and a
// second press while it shows quits the game.
#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "locale/TextIds.h"

namespace wm {

class ExitGame : public Component {
    WM_COMPONENT(ExitGame)
public:
    Ref<Text> Show;             // the hint
    Ref<Image> backing;         // the dark card behind the hint, fading with it; may be unset
    float backingAlpha = 1.0f;  // the card's opacity while the hint is fully shown
    float fadingSpeed = 1.0f;   // share of the fade per second
    bool fading = false;
    float startFadingTimep = 0.0f;  // game time of the first press, 0 when none
    glm::vec4 originalColor{1.0f};
    glm::vec4 transparentColor{1.0f, 1.0f, 1.0f, 0.0f};

    void Start() override;
    void Update(float dt) override;
    void OnCloned(const CloneMap& map) override {
        map.Remap(Show);
        map.Remap(backing);
    }

private:
    void HideHint();
    void ShowHint(float shown);  // 1 fully shown .. 0 gone
};

}  // namespace wm
