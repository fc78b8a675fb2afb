// Audio listeners: the registry of enabled listeners.
#include "engine/audio/AudioListener.h"

#include <algorithm>

namespace wm {

// Keeps enabled listeners in one static list, in the order they were enabled, so Main returns the
// front one and the next takes over once that is disabled or destroyed.
std::vector<AudioListener*>& AudioListener::Enabled() {
    static std::vector<AudioListener*> enabled;
    return enabled;
}

AudioListener::~AudioListener() { std::erase(Enabled(), this); }

AudioListener* AudioListener::Main() { return Enabled().empty() ? nullptr : Enabled().front(); }

void AudioListener::OnEnable() {
    auto& list = Enabled();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void AudioListener::OnDisable() { std::erase(Enabled(), this); }

}  // namespace wm
