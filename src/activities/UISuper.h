// UISuper: the superstar offer: gold worth some seconds of income and a street event, taken with
// a rewarded video; a second video doubles the gold.
#pragma once

#include <cstdint>

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "locale/TextIds.h"
#include "ui/UIBase.h"

namespace wm {

class UISuper : public UIBase {
    WM_COMPONENT(UISuper)
public:
    Ref<Text> superDes;
    Ref<Text> superBtn0;  // the gold amount
    Ref<Text> superBtn1;  // the video button's label
    Ref<Image> super;
    Ref<Node> watched;    // shown after the first video
    Ref<Node> doubleObj;  // the video mark
    int watch = 0;        // videos watched: 0, 1 or 2
    std::int64_t money = 0;
    int type = 0;  // street event kind (PlanMgr.WatchedCallBack)

    UISuper() = default;
    UISuper(const UISuper&) = default;
    void OnCloned(const CloneMap& map) override;

    // Opening fills the offer (Init).
    void Open() override;
    // The offer of the bonus the HUD shows: its picture and text, the gold and the event kind.
    void Init();
    // The two buttons: `multiple` 0 the plain one (takes the offer once a video was watched),
    // otherwise the video one (first video takes it, the second doubles the gold).
    void GetClick(int multiple);
    // The close button: closes; an offer taken by video starts its event and pays its gold.
    void Close() override;
    // The tutorial's close: the event and the doubled gold without a video.
    virtual void GuideClose();

private:
    void Pay(std::int64_t gold, bool doubled, bool countForTask);
};

}  // namespace wm
