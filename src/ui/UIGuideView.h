// UIGuideView: the tutorial pointer overlay: a highlight over one target and a guide sentence.
#pragma once

#include <functional>

#include <glm/vec2.hpp>

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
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

    // Shows step `guideIndex` over `_pos` (none: the whole screen dims) and opens the overlay;
    // `_endAction` runs after the tap.
    void OpenGuide(int guideIndex, Node* _pos, bool _isUi, glm::vec2 _tinkerUp, std::function<void()> _endAction);
    // The tap on the highlight: closes the overlay, clears the step, runs the action.
    void Btn();
};

}  // namespace wm
