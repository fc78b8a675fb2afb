// UITimePackage: the offer's contents, prices, box and title animations, and buying it.
#include "activities/UITimePackage.h"

#include <limits>
#include <string>

#include "core/EasyCode.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "locale/LanguageMgr.h"
#include "locale/TextIds.h"
#include "platform/HostCall.h"
#include "street/PlanMgr.h"
#include "ui/UIRoot.h"

namespace wm {

// Copies the references but leaves out the two tweens, so a copy starts with none of its own
// running and cannot stop the source's. A new reference member must be added both here and in
// OnCloned.
UITimePackage::UITimePackage(const UITimePackage& other)
    : UIBase(other),
      diamonds(other.diamonds),
      coin(other.coin),
      sell(other.sell),
      sellBtn(other.sellBtn),
      box(other.box),
      title(other.title) {}

void UITimePackage::Open() {
    const std::int64_t perSecond = PlanMgr::Instance ? PlanMgr::Instance->UpdateGetSecond() : 0;
    const std::int64_t seconds = HostCall::kTimePackageSeconds;
    // Compares by division because the product itself could overflow. With 600 seconds, an income
    // above 15372286728091293 a second shows the largest 64-bit value instead of wrapping round.
    const std::int64_t gold = perSecond > std::numeric_limits<std::int64_t>::max() / seconds
                                  ? std::numeric_limits<std::int64_t>::max()
                                  : perSecond * seconds;
    if (diamonds) diamonds->SetText(std::to_string(HostCall::kTimePackageDiamonds));
    if (coin) coin->SetText(EasyCode::GetLongString(gold));
    LanguageMgr* lang = LanguageMgr::Instance;
    // Without a LanguageMgr the button falls back to the dollar price and the sell text is left as
    // it was.
    const bool yuan = lang && lang->type == LanguageMgr::cn;
    if (sell && lang) sell->SetText(lang->GetById(kTextSpecialOffer) + (yuan ? ": ¥14" : ": $1.99"));
    if (sellBtn) sellBtn->SetText(yuan ? "¥7" : "$0.99");
    PlayBox();
    if (Node* t = title.Get()) {
        // A title still moving from an earlier opening is stopped first, so two tweens never pull
        // on the same node. It then stays hidden until the new one starts.
        titleTween_.Kill();
        t->SetActive(false);
        glm::vec3 p = t->localPosition();
        const Canvas* canvas = t->GetComponentInParent<Canvas>();
        // Half the canvas height is the top edge measured from the centre: 1280 gives 640, from
        // which the title drops 200 units to kTitleY.
        const float top = (canvas ? canvas->referenceResolution.y : 1280.0f) * 0.5f;
        t->SetLocalPosition({0.0f, top, p.z});
        Ref<Node> held(t);
        titleTween_ = TweenManager::Get().LocalMoveY(t, kTitleY, 0.3f).SetDelay(0.5f).OnStart([held] {
            if (held) held->SetActive(true);
        });
    }
}

void UITimePackage::PlayBox() {
    Node* b = box.Get();
    if (!b) return;
    // Stops the earlier bounce or breathing before the box is shrunk for a new start.
    ResetBox();
    // "box_1" once: the box lands with a bounce; then "box_again": it breathes until closed.
    b->SetLocalScale(glm::vec3(0.2f));
    Ref<Node> held(b);
    boxTween_ = TweenManager::Get().Scale(b, 1.0f, 0.45f).SetEase(Ease::OutBack).OnComplete([this, held] {
        if (!held) return;
        // Loops without end between 1.0 and 1.06. It replaces the finished bounce in boxTween_, so
        // the Kill in ResetBox reaches whichever of the two is current.
        boxTween_ =
            TweenManager::Get().Scale(held.Get(), 1.06f, 0.6f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    });
}

void UITimePackage::ResetBox() {
    boxTween_.Kill();
    if (Node* b = box.Get()) b->SetLocalScale(glm::vec3(1.0f));
}

void UITimePackage::BuyPackage() {
    if (HostCall* host = HostCall::Instance) host->payForProduct(HostCall::kTimePackageRow, false);
}

void UITimePackage::Close() {
    if (IsShown()) {
        if (UIRoot* root = UIRoot::Instance) root->Close(this, true, true);
        return;  // the manager calls Close again once the screen is shut (when it is
                 // the last)
    }
    // Reached only when the screen is no longer shown. The breathing never ends by itself, so it
    // has to be stopped here.
    ResetBox();
    titleTween_.Kill();
}

void UITimePackage::OnCloned(const CloneMap& map) {
    map.Remap(diamonds);
    map.Remap(coin);
    map.Remap(sell);
    map.Remap(sellBtn);
    map.Remap(box);
    map.Remap(title);
}

}  // namespace wm
