// FlowAnimation: clips played as tween sequences on the node.
#include "ui/FlowAnimation.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Graphic.h"

namespace wm {

// A clip is a list of keys, each holding a scale, a tilt, an opacity and the seconds taken to
// reach them from the key before. SetAnimation builds the named clip into one tween sequence that
// replaces the running one: keys follow each other, while the changes within a key run together.
// Disabling the component kills the sequence, and nothing here starts it again.
FlowAnimation::FlowAnimation() {
    // The level-up burst: pops in from nothing, overshoots with a tilt, settles, then breathes.
    clips["pd"] = {
        {0.0f, 0.0f, 0.0f, 0.0f},   {0.25f, 1.25f, -8.0f, 1.0f}, {0.15f, 0.9f, 6.0f, 1.0f},
        {0.12f, 1.05f, -3.0f, 1.0f}, {0.1f, 1.0f, 0.0f, 1.0f},   {0.6f, 1.0f, 0.0f, 1.0f},
    };
}

void FlowAnimation::SetAnimation(int track, const std::string& name, bool loop) {
    (void)track;
    // Checked before the kill, so an unknown or empty clip leaves the current animation running.
    auto it = clips.find(name);
    if (it == clips.end() || it->second.empty()) {
        Log::Warning("FlowAnimation: {} has no clip {}", node()->name(), name);
        return;
    }
    tween_.Kill();
    current_ = name;
    Node* n = node();
    Graphic* graphic = n->GetComponent<Graphic>();
    TweenManager& tweens = TweenManager::Get();
    Sequence sequence = tweens.CreateSequence();
    for (const Key& key : it->second) {
        if (key.seconds <= 0.0f) {
            // A key at time zero is the starting pose.
            n->SetLocalScale(glm::vec3(key.scale));
            n->SetLocalEulerAngles({0.0f, 0.0f, key.rotation});
            if (graphic) graphic->color.a = key.alpha;
            continue;
        }
        sequence.Append(tweens.Scale(n, key.scale, key.seconds));
        sequence.Join(tweens.LocalRotate(n, {0.0f, 0.0f, key.rotation}, key.seconds));
        if (graphic) {
            // The callbacks hold a Ref and test it on each call, because the graphic may be gone
            // while the tween still runs.
            Ref<Graphic> g(graphic);
            const glm::vec4 end{graphic->color.r, graphic->color.g, graphic->color.b, key.alpha};
            sequence.Join(tweens.Color(
                graphic, [g] { return g ? g->color : glm::vec4(1.0f); },
                [g](glm::vec4 c) {
                    if (Graphic* p = g.Get()) p->color = c;
                },
                end, key.seconds));
        }
    }
    if (loop) sequence.SetLoops(-1);
    sequence.SetLink(n);
    tween_ = sequence;
}

void FlowAnimation::OnDisable() { tween_.Kill(); }

}  // namespace wm
