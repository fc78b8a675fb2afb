// ExitGame: the double press of the back key.
#include "activities/ExitGame.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "locale/LanguageMgr.h"
#include "locale/TextIds.h"
#include "ui/UIRoot.h"

namespace wm {

// The laid-out colour and card opacity must be read before HideHint, which overwrites Show's
// colour with the transparent one.
void ExitGame::Start() {
    if (!Show) return;
    originalColor = Show->color;
    if (backing) backingAlpha = backing->color.a;
    transparentColor = glm::vec4(originalColor.r, originalColor.g, originalColor.b, 0.0f);
    if (LanguageMgr* lang = LanguageMgr::Instance) Show->SetText(lang->GetById(kTextPressBackAgainTo));
    HideHint();
}

// Dereferences Show without a test, so each caller checks it first.
void ExitGame::HideHint() {
    Show->color = transparentColor;
    Show->node()->SetActive(false);
    if (backing) backing->node()->SetActive(false);
}

// Both colours share the same red, green and blue, so the mix changes only the alpha. With
// backingAlpha 0.8, a shown of 0.25 gives the card 0.2.
void ExitGame::ShowHint(float shown) {
    Show->color = glm::mix(transparentColor, originalColor, shown);
    if (!backing) return;
    backing->node()->SetActive(true);
    backing->color.a = backingAlpha * shown;
}

void ExitGame::Update(float) {
    Engine& engine = Engine::Get();
    const float now = float(engine.time.time);
    if (Input::GetKeyDown(KeyCode::Escape)) {
        // A screen is open: back is its close, and a hint still fading must not turn the next
        // press into a quit.
        if (UIRoot* root = UIRoot::Instance; root && root->CloseTopByBack()) {
            if (fading && Show) HideHint();
            startFadingTimep = 0.0f;
            fading = false;
            return;
        }
        // The start time returns to 0 once the hint has faded, so a later press counts as a first
        // one again.
        if (startFadingTimep != 0.0f) {
            engine.Quit();
            return;
        }
        if (Show) {
            Show->node()->SetActive(true);
            ShowHint(1.0f);
        }
        startFadingTimep = now;
        fading = true;
    }
    if (!fading || !Show) return;
    // At fadingSpeed 1, a quarter second after the press t is 0.25 and the hint is drawn at 0.75.
    const float t = std::clamp((now - startFadingTimep) * fadingSpeed, 0.0f, 1.0f);
    ShowHint(1.0f - t);
    // An alpha under two steps of 255 counts as gone; an opaque hint at speed 1 gets there after
    // about 0.992 s.
    if (Show->color.a < 2.0f / 255.0f) {
        HideHint();
        startFadingTimep = 0.0f;
        fading = false;
    }
}

}  // namespace wm
