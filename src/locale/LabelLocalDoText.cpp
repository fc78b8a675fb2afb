// LabelLocalDoText: typing a localized text in at an even rate.
#include "locale/LabelLocalDoText.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "locale/LabelLocal.h"

namespace wm {

void LabelLocalDoText::OnEnable() {
    Text* text = node()->GetComponent<Text>();
    if (!text) return;
    std::string value;
    if (!LabelLocal::LookUp(*node(), languageId, value)) return;
    // The old tween's callbacks read full_ and visible_, so it is stopped before they change. A
    // failed lookup returns earlier and leaves it alone.
    typing_.Kill();
    full_ = std::move(value);
    visible_ = RichText::VisibleLength(full_);
    // -1 equals no real count, so the call below gets past the early return and empties the Text
    // now, not after the delay.
    shown_ = -1;
    ShowCharacters(0.0f);
    // The duration is fixed, so longer texts type faster: 20 visible characters appear 0.05
    // seconds apart.
    typing_ = TweenManager::Get()
                  .To<float>([] { return 0.0f; }, [this](float count) { ShowCharacters(count); }, float(visible_),
                             kTypingSeconds)
                  .SetDelay(std::max(delayTime, 0.0f))
                  .SetEase(Ease::Linear)
                  .SetLink(this)
                  .OnComplete([this] {
                      // The exact looked-up text, whatever the tag layout of its end.
                      if (Text* t = node()->GetComponent<Text>()) t->SetText(full_);
                  });
}

void LabelLocalDoText::OnDisable() { typing_.Kill(); }

// Rounds down, so 3.7 shows 3 characters, and clamps to the text's length. The Text is rewritten
// only when the whole number changes, not on each tween step.
void LabelLocalDoText::ShowCharacters(float count) {
    int whole = std::clamp(int(std::floor(count)), 0, visible_);
    if (whole == shown_) return;
    shown_ = whole;
    if (Text* text = node()->GetComponent<Text>()) text->SetText(RichText::Truncate(full_, whole));
}

}  // namespace wm
