// The launch fade and the held-back load of the main scene.
#include "core/Launch.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/tween/TweenManager.h"

namespace wm {

void Launch::Start() {
    scene = Engine::Get().LoadSceneAsync(kMainScene);
    scene->allowSceneActivation = false;
    load = node()->GetComponent<Image>();
    if (!load) {
        Log::Error("Launch: node '{}' has no Image to fade; letting \"{}\" in without the fade", node()->name(),
                   kMainScene);
        scene->allowSceneActivation = true;
        return;
    }
    c = load->color;
    // Linked to this component: if the launch scene goes first, the callbacks go with it.
    TweenManager::Get()
        .To<float>([this] { return c.a; }, [this](float alpha) { c.a = alpha; }, 0.0f, kFadeSeconds)
        .SetLink(this)
        .OnUpdate([this] {
            if (Image* image = load.Get()) image->color = glm::vec4(c.r, c.g, c.b, c.a);
        })
        .OnComplete([this] { scene->allowSceneActivation = true; });
}

}  // namespace wm
