// ButtonAudio: the click sound of a button.
#include "audio/ButtonAudio.h"

#include "audio/SoundMgr.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"

namespace wm {

void ButtonAudio::Start() {
    auto* button = node()->GetComponent<Button>();
    if (!button) {
        Log::Warning("ButtonAudio '{}': no Button on its node; sound {} is never played", node()->Path(), soundId);
        return;
    }
    button->onClick.AddListener([this] { Play(soundId); });
}

void ButtonAudio::Play(int soundId) {
    // Before the sound manager exists (or after it went) a click is silent.
    if (SoundMgr* sounds = SoundMgr::Instance) sounds->PlaySound(soundId, {}, false, nullptr, true);
}

}  // namespace wm
