// UIGuideView: one tutorial step at a time, opened and closed through the screen manager.
#include "ui/UIGuideView.h"

#include "street/CameraController.h"
#include "ui/UIRoot.h"

namespace wm {

void UIGuideView::OpenGuide(int guideIndex, Node* _pos, bool _isUi, glm::vec2 _tinkerUp,
                            std::function<void()> _endAction) {
    if (_pos && !_isUi && CameraController::Instance) CameraController::Instance->MoveToIndex(0, true);
    guideCur = guideIndex;
    if (guideNotClick) guideNotClick->SetActive(false);
    tinkerUp = _tinkerUp;
    endAction = std::move(_endAction);
    if (auto* root = UIRoot::Instance) root->Open(this);
}

void UIGuideView::Btn() {
    if (auto* root = UIRoot::Instance) root->Close(this, false, false);
    guideCur = -1;
    auto action = std::move(endAction);
    endAction = nullptr;
    if (action) action();
}

}  // namespace wm
