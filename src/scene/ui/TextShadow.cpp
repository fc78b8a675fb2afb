// TextShadow: mirroring the shadowed label.
#include "scene/ui/TextShadow.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace wm {

// Pulls the label's state into the copy on each drawn frame: visibility comes first and ends the
// pass when the label is gone or hidden, then text, type settings, opacity and layout follow.
// OnCloned remaps the source, so a cloned shadow can follow the label cloned with it.
void TextShadow::LateUpdate(float) {
    if (!Engine::Get().drawsFrames) return;
    auto* copy = node()->GetComponent<Text>();
    if (!copy) return;
    const Text* label = source.Get();
    const bool shown = label && label->IsActiveAndEnabled();
    if (copy->enabled() != shown) copy->SetEnabled(shown);
    if (!shown) return;
    if (copy->text() != label->text()) copy->SetText(label->text());
    copy->fontSize = label->fontSize;
    copy->alignment = label->alignment;
    copy->horizontalOverflow = label->horizontalOverflow;
    copy->lineSpacing = label->lineSpacing;
    copy->resizeTextForBestFit = label->resizeTextForBestFit;
    copy->resizeTextMinSize = label->resizeTextMinSize;
    copy->resizeTextMinRatio = label->resizeTextMinRatio;
    // Only the opacity is taken over; the shadow keeps its own colour. An alpha of 0.35 on a label
    // faded to 0.5 gives 0.175.
    copy->color.a = alpha * label->color.a;
    // Follows the label when a layout moved it after the shadow was made (a no-op otherwise).
    const RectTransform* from = label->rectTransform();
    RectTransform::Of(node())->SetLayout(from->anchorMin(), from->anchorMax(), from->anchoredPosition() + offset,
                                         from->sizeDelta());
}

void TextShadow::OnCloned(const CloneMap& map) { map.Remap(source); }

}  // namespace wm
