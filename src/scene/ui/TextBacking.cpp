// TextBacking: sizing the pill to its label's text.
#include "scene/ui/TextBacking.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace wm {

// Settles the pill's visibility on each drawn frame, then rebuilds its layout only when the
// label's text differs from the text last fitted, so an unchanged caption is not measured again.
void TextBacking::LateUpdate(float) {
    if (!Engine::Get().drawsFrames) return;
    auto* pill = node()->GetComponent<Image>();
    if (!pill) return;
    const Text* label = source.Get();
    const bool shown = label && label->IsActiveAndEnabled() && !label->text().empty();
    if (pill->enabled() != shown) pill->SetEnabled(shown);
    if (!shown || (sized_ && fitted_ == label->text())) return;
    fitted_ = label->text();
    sized_ = true;
    const RectTransform* from = label->rectTransform();
    const float box = from->rect().width;
    // With margin 18 and a box 200 wide, text 120 wide gives a pill of 138, while text 300 wide
    // stops at 218.
    const float width = std::min(box + margin, label->preferredWidth() + margin);
    RectTransform::Of(node())->SetLayout(from->anchorMin(), from->anchorMax(), from->anchoredPosition(),
                                         {width, from->sizeDelta().y});
}

void TextBacking::OnCloned(const CloneMap& map) {
    map.Remap(source);
    // Makes the clone's next LateUpdate fit the pill afresh.
    sized_ = false;
}

}  // namespace wm
