// UIGuideView: the tutorial pointer overlay: a highlight over one target and a guide sentence.
#pragma once

#include <functional>

#include <glm/vec2.hpp>

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/GuideFrame.h"
#include "ui/UIBase.h"

namespace wm {

class UIGuideView : public UIBase {
    WM_COMPONENT(UIGuideView)
public:
    Ref<Node> clearPos;      // highlight and pointer over the target
    Ref<Text> tex;
    Ref<Image> guideIcon;
    Ref<Node> iconPos;
    Ref<Node> bg;            // full-screen dim layer for steps without a target
    Ref<Node> guideNotClick;  // click blocker; while active the street ignores taps
    glm::vec2 tinkerUp{0.0f, 30.0f};
    std::function<void()> endAction;
    int guideCur = -1;       // step shown now, -1 when none
    Ref<Node> bubble;        // the speech bubble beside the face
    float frameClear = 14.0f;     // canvas units between the target and the highlight's edge
    float frameSmallest = 64.0f;  // the highlight's least side, that its sliced frame needs

    // Keeps the highlight around a target that moves or grows (a walker, a popping panel) and the
    // bubble clear of it.
    void LateUpdate(float dt) override;
    // The guide's closing word after the first-run chain: the dimmed screen, the face and text
    // `textId`; a tap anywhere puts it away and runs `then`.
    void Say(int textId, std::function<void()> then);

    // Where the step's parts lie on the screen now.
    GuideFrame Framing() const;

    // Shows step `guideIndex` over `_pos` (none: the whole screen dims) and opens the overlay;
    // `_endAction` runs after the tap.
    void OpenGuide(int guideIndex, Node* _pos, bool _isUi, glm::vec2 _tinkerUp, std::function<void()> _endAction);
    // The tap on the highlight: closes the overlay, clears the step, runs the action.
    void Btn();

private:
    Ref<Node> target_;  // what the step shown points at
    bool targetIsUi_ = false;
    // UI targets: at the target's position + tinkerUp, at the overlay's depth; world targets: at
    // the canvas point over the target's screen projection + tinkerUp.
    void PlaceHighlight(Node& target, bool isUi);
    // Sizes the highlight to the target's screen rect and moves the bubble clear of it.
    void LayOut();
    // Puts the face and bubble where they cover neither the highlight nor the title of the screen
    // under the step, as little of that screen as the space allows, and near the target.
    void PlaceBubble(const Rect& ring);
    float CanvasScale() const;
    // Face, its height and the sentence of GUIDE row `guideIndex`.
    void ShowRow(int guideIndex);
};

}  // namespace wm
