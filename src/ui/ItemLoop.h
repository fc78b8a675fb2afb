// ItemLoop: one slot of the endless picture carousel: which picture it shows, its image, its button.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace wm {

class ItemLoop : public Component {
    WM_COMPONENT(ItemLoop)
public:
    int imageIndex = 0;  // index into the carousel's pictures
    Ref<Image> ima;
    Ref<Button> btn;

    void OnCloned(const CloneMap& map) override {
        map.Remap(ima);
        map.Remap(btn);
    }
};

}  // namespace wm
