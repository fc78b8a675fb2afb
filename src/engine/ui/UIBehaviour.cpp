// UIBehaviour: lazy lookup of the node's RectTransform.
#include "engine/ui/UIBehaviour.h"

#include "engine/ui/RectTransform.h"

namespace wm {

RectTransform* UIBehaviour::rectTransform() const {
    if (RectTransform* r = rect_.Get(); r && r->node() == node()) return r;
    rect_.Reset(RectTransform::Of(node()));
    return rect_.Get();
}

}  // namespace wm
