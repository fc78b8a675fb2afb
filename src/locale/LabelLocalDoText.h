// LabelLocalDoText: types a fixed text of the language table into its node's Text each time it is
// shown, one character after another, keeping colour tags whole.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace wm {

class LabelLocalDoText : public Component {
    WM_COMPONENT(LabelLocalDoText)
public:
    // Row of the language table to type; set in the scene.
    int languageId = 0;
    // Seconds between being shown and the first character; usually 0 to 1.
    float delayTime = 0.0f;
    // Seconds the typing takes from the first character to the whole text.
    static constexpr float kTypingSeconds = 1.0f;

    LabelLocalDoText() = default;
    // A copy types on its own: the running typing stays with the original.
    LabelLocalDoText(const LabelLocalDoText& other)
        : Component(other), languageId(other.languageId), delayTime(other.delayTime) {}

    // Looks the text up, empties the Text and starts typing; a failed lookup logs the "错误："
    // line and leaves the Text as it was.
    void OnEnable() override;
    // A hidden label stops typing; it starts over when shown again.
    void OnDisable() override;

    // True while characters are still to come (delay included).
    bool IsTyping() const { return typing_.IsAlive(); }

private:
    void ShowCharacters(float count);

    std::string full_;
    int visible_ = 0;  // characters of full_ shown so far, tags not counted
    int shown_ = -1;
    Tween typing_;
};

}  // namespace wm
