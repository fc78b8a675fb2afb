// ButtonAudio: plays a click sound each time its button is clicked.
#pragma once

#include "engine/core/Component.h"

namespace wm {

class ButtonAudio : public Component {
    WM_COMPONENT(ButtonAudio)
public:
    // Row of the SOUND table played on a click; set in the scene.
    int soundId = 0;

    ButtonAudio() = default;
    ButtonAudio(const ButtonAudio& other) = default;

    // Adds the click handler to the node's Button, once.
    void Start() override;

    // Plays click sound `soundId` as every button does; silent before the sound manager exists.
    static void Play(int soundId);
};

}  // namespace wm
