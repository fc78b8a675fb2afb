// UISuper: the superstar offer.
#pragma once

#include <cstdint>

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

namespace wm {

class UISuper : public UIBase {
    WM_COMPONENT(UISuper)
public:
    Ref<Text> superDes;
    Ref<Text> superBtn0;  // the gold amount
    Ref<Text> superBtn1;  // the video button's label
    Ref<Image> super;
    Ref<Node> watched;
    Ref<Node> doubleObj;
    int watch = 0;        // videos watched: 0, 1 or 2
    std::int64_t money = 0;
    int type = 0;         // street event kind

    // The tutorial's close: the doubled reward without a video; the superstar screen's own source
    // fills it in.
    virtual void GuideClose() {}
};

}  // namespace wm
