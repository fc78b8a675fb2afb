// PanelPop: the pop and the fade.
#include "scene/ui/PanelPop.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui/TweenClass.h"

namespace wm {

// Springs a pop-up open and leaves a shrinking picture of it on closing. Enabling the component
// starts one tween for the panel's scale and one for the dim's alpha; disabling it kills both and
// restores the resting values. PlayClose animates a clone instead, so it has to run while the
// screen is still active. Tween handles and the remembered alpha are not copied, so a copy starts
// with its own.
PanelPop::PanelPop(const PanelPop& other)
    : Component(other), panel(other.panel), dim(other.dim), fromScale(other.fromScale),
      fadeSeconds(other.fadeSeconds), closeSeconds(other.closeSeconds) {}

void PanelPop::PlayClose(Node* screen) {
    auto* pop = screen ? screen->GetComponent<PanelPop>() : nullptr;
    Node* from = pop ? pop->panel.Get() : nullptr;
    // The parent is needed because the picture becomes the screen's sibling, which lets it outlive
    // the closing.
    if (!from || !screen->activeInHierarchy() || !screen->parent()) return;
    // Beside the screen, in the same place: the screen fills its parent.
    Node* ghost = screen->parent()->AddChild(CloneTree(*from));
    ghost->SetName(from->name() + "Closing");
    // The panel may be caught mid-pop; its picture still shrinks from full size.
    ghost->SetLocalScale(glm::vec3(1.0f));
    auto* group = ghost->AddComponent<CanvasGroup>();
    group->SetBlocksRaycasts(false);  // taps go to what is open now
    TweenManager& tweens = TweenManager::Get();
    Ref<CanvasGroup> held(group);
    tweens.Scale(ghost, 0.85f, pop->closeSeconds).SetEase(Ease::InQuad).SetIgnoreTimeScale();
    tweens.To<float>([held] { return held ? held->alpha() : 0.0f; }, [held](float a) { if (held) held->SetAlpha(a); },
                     0.0f, pop->closeSeconds)
        .SetLink(group)
        .SetEase(Ease::Linear)
        .SetIgnoreTimeScale()
        .OnComplete([held] {
            if (held) Engine::Get().Destroy(held->node());
        });
}

void PanelPop::OnEnable() {
    if (Node* p = panel.Get()) {
        pop_.Kill();
        p->SetLocalScale(glm::vec3(fromScale));
        pop_ = TweenClass::TweenBoard(p, 0.0f);
        pop_.SetIgnoreTimeScale();
    }
    if (Image* d = dim.Get()) {
        // Negative means not read yet. It has to be read before the alpha is zeroed below, as it
        // is the fade's target.
        if (dimAlpha_ < 0.0f) dimAlpha_ = d->color.a;
        fade_.Kill();
        d->color.a = 0.0f;
        Ref<Image> held(d);
        fade_ = TweenManager::Get().To<float>([held] { return held ? held->color.a : 0.0f; },
                                              [held](float a) { if (held) held->color.a = a; }, dimAlpha_, fadeSeconds);
        fade_.SetLink(d).SetEase(Ease::Linear).SetIgnoreTimeScale();
    }
}

void PanelPop::OnDisable() {
    // Closed mid-pop: the next show starts clean, and nothing is left half-scaled meanwhile.
    pop_.Kill();
    // Killed before the values are restored, so that no tween writes over them.
    fade_.Kill();
    if (Node* p = panel.Get()) p->SetLocalScale(glm::vec3(1.0f));
    if (Image* d = dim.Get(); d && dimAlpha_ >= 0.0f) d->color.a = dimAlpha_;
}

void PanelPop::OnCloned(const CloneMap& map) {
    // Without the remap a clone would animate the original's panel and dim.
    map.Remap(panel);
    map.Remap(dim);
    pop_ = {};
    fade_ = {};
}

}  // namespace wm
