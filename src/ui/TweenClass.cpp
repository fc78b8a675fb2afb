// TweenClass: the shared tweens, built on the engine's tween manager.
#include "ui/TweenClass.h"

#include <cmath>
#include <initializer_list>
#include <memory>
#include <utility>

#include <glm/vec4.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace wm {

namespace {

// One key of a stepped tween: the value to reach and the seconds to get there.
struct Step {
    float value;
    float seconds;
};

// Uniform scale steps one after another, after `delay`, each with the default easing.
Tween ScaleSteps(Node* target, float delay, std::initializer_list<Step> steps) {
    TweenManager& tweens = TweenManager::Get();
    Sequence sequence = tweens.CreateSequence();
    // Appended steps run in turn, so their times add up: the four steps of TweenBedRoom take 0.2 +
    // 0.1 + 0.1 + 0.05 = 0.45 s after the delay.
    for (const Step& step : steps) sequence.Append(tweens.Scale(target, step.value, step.seconds));
    // The delay belongs to the whole sequence, so it is waited once and not before each step.
    sequence.SetDelay(delay);
    return sequence;
}

// Drives the whole colour, alpha included, from whatever the graphic shows to `end`. Easing is
// left to the caller.
Tween ColorOf(Graphic* target, const glm::vec4& end, float time) {
    return TweenManager::Get().Color(
        target, [target] { return target->color; }, [target](glm::vec4 c) { target->color = c; }, end, time);
}

}  // namespace

// The last step is an absolute 1.0, so a node with another resting scale does not get it back. A
// null target yields an empty handle, as in the other tweens here that return one.
Tween TweenClass::TweenBedRoom(Node* target, float delay) {
    if (!target) return {};
    return ScaleSteps(target, delay, {{1.2f, 0.2f}, {0.8f, 0.1f}, {1.1f, 0.1f}, {1.0f, 0.05f}});
}

// Dips before it grows, the reverse of TweenBedRoom, and takes 0.4 s after the delay.
Tween TweenClass::TweenBoard(Node* trans, float delay) {
    if (!trans) return {};
    return ScaleSteps(trans, delay, {{0.8f, 0.1f}, {1.2f, 0.12f}, {0.9f, 0.1f}, {1.0f, 0.08f}});
}

Tween TweenClass::TextNum(Text* text, std::int64_t startNum, std::int64_t toNum, float time, float delay,
                          Action startAction, Action endAction, const std::string& suplus) {
    (void)delay;
    if (!text) return {};
    // Counted as a double: exact for every amount below 2^53, far beyond what the HUD counts.
    auto value = std::make_shared<double>(double(startNum));
    // The update callback outlives this call, so it holds a handle that it checks on each update
    // instead of the raw pointer. The counter is shared for the same reason: getter, setter and
    // update all work on one value.
    Ref<Text> label(text);
    Tween tween = TweenManager::Get().To<double>([value] { return *value; }, [value](double v) { *value = v; },
                                                 double(toNum), time);
    // Rounds to the nearest integer: counting 0 to 10 in 1 s, the value 2.6 at 0.26 s shows as 3.
    // The label is written only from this callback, so it keeps its earlier text until the first
    // update.
    tween.SetLink(text).SetEase(Ease::Linear).OnUpdate([value, label, suplus] {
        if (Text* t = label.Get()) t->SetText(std::to_string(std::llround(*value)) + suplus);
    });
    // An empty std::function throws when called, so only actions that were given are attached.
    if (startAction) tween.OnStart(std::move(startAction));
    if (endAction) tween.OnComplete(std::move(endAction));
    return tween;
}

// Runs in two chained stages, 0.45 s in all, and returns no handle, so the caller cannot stop or
// await it. The icon destroys itself at the end.
void TweenClass::CreateGoldIcon(const glm::vec3& startPos, const glm::vec3& endPos, Node* parent,
                                const std::string& iconSpr, float scale) {
    if (!parent) {
        Log::Warning("TweenClass: a flying icon needs a parent");
        return;
    }
    Node* icon = parent->AddChild("GoldIcon");
    RectTransform::Of(icon);
    icon->SetPosition(startPos);
    icon->SetLocalScale(glm::vec3(scale));
    Random& random = Engine::Get().random;
    float dx = float(random.Range(-50, 50));
    float dy = float(random.Range(-50, 50));
    auto* image = icon->AddComponent<Image>(iconSpr);
    image->SetNativeSize();

    TweenManager& tweens = TweenManager::Get();
    // The icon can vanish with its parent while a stage is running, so both completion callbacks
    // look it up again through this handle.
    Ref<Node> handle(icon);
    // The burst is an offset in the parent's local space, while the flight target is a world
    // position, hence the two kinds of move. Starting the flight on completion makes it leave from
    // the burst point.
    tweens.LocalMove(icon, icon->localPosition() + glm::vec3(dx, dy, 0.0f), 0.15f).OnComplete([handle, endPos] {
        Node* n = handle.Get();
        if (!n) return;
        TweenManager::Get().Move(n, endPos, 0.3f).OnComplete([handle] {
            if (Node* done = handle.Get()) Engine::Get().Destroy(done);
        });
    });
}

Tween TweenClass::ImageFillAmount(Image* image, float endValue, float time, Action action) {
    // On this early exit `action` is not run, so callers must not depend on it for a null or
    // unfilled image.
    if (!image || image->type != Image::Type::Filled) return {};
    Tween tween = TweenManager::Get().Fill(
        image, [image] { return image->fillAmount(); }, [image](float v) { image->SetFillAmount(v); }, endValue, time);
    if (action) tween.OnComplete(std::move(action));
    return tween;
}

// Takes twice `time` in all: scale 1.2 with time 0.1 grows for 0.1 s and shrinks for 0.1 s. It
// ends at 1, whatever the scale was before.
Tween TweenClass::TweenBack(Node* target, float scale, float time) {
    if (!target) return {};
    TweenManager& tweens = TweenManager::Get();
    Sequence sequence = tweens.CreateSequence();
    sequence.Append(tweens.Scale(target, scale, time).SetEase(Ease::Linear))
        .Append(tweens.Scale(target, 1.0f, time).SetEase(Ease::Linear));
    return sequence;
}

// The second half goes to opaque white and not to the earlier colour, so a tinted or translucent
// graphic loses its tint or transparency.
Tween TweenClass::TweenColorBack(Graphic* target, float color, float time) {
    if (!target) return {};
    Sequence sequence = TweenManager::Get().CreateSequence();
    sequence.Append(ColorOf(target, glm::vec4(color, color, color, 1.0f), time).SetEase(Ease::Linear))
        .Append(ColorOf(target, glm::vec4(1.0f), time).SetEase(Ease::Linear));
    return sequence;
}

// Red, green and blue are driven to 1 along with the alpha, so this fades a tinted graphic towards
// white too.
Tween TweenClass::TweenAlpha(Graphic* target, float time, float alpha) {
    if (!target) return {};
    return ColorOf(target, glm::vec4(1.0f, 1.0f, 1.0f, alpha), time).SetEase(Ease::Linear);
}

Tween TweenClass::TweenYazi(Node* target) {
    if (!target) return {};
    TweenManager& tweens = TweenManager::Get();
    Sequence sequence = tweens.CreateSequence();
    // The angles are absolute, not added up: the second step swings 25 degrees, from 15 to -10.
    // The swings shrink and end upright after 0.48 s.
    const Step angles[] = {{15.0f, 0.1f}, {-10.0f, 0.15f}, {8.0f, 0.1f}, {-6.0f, 0.08f}, {0.0f, 0.05f}};
    for (const Step& a : angles)
        sequence.Append(tweens.LocalRotate(target, glm::vec3(0.0f, 0.0f, a.value), a.seconds).SetEase(Ease::Linear));
    return sequence;
}

}  // namespace wm
