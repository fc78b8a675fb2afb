// AudioListener: the ears of the scene, usually on the main camera. Positional sounds fade and pan
// by where they are from the first enabled listener.
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace wm {

class AudioListener : public Component {
    WM_COMPONENT(AudioListener)
public:
    AudioListener() = default;
    AudioListener(const AudioListener& other) : Component(other) {}
    ~AudioListener() override;

    // The listener the audio system uses: the earliest enabled one still live, or null.
    static AudioListener* Main();

    void OnEnable() override;
    void OnDisable() override;

private:
    static std::vector<AudioListener*>& Enabled();
};

}  // namespace wm
