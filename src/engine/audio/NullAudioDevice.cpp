// The null audio device: exact clip clocks, no output.
#include "engine/audio/NullAudioDevice.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace wm {
namespace {

// An id is the slot + 1 in its low half and the slot's generation in its high half, so an id kept
// after its voice was released never reaches the next voice of that slot.
VoiceId MakeId(std::size_t slot, std::uint16_t generation) { return (VoiceId(generation) << 16) | VoiceId(slot + 1); }

}  // namespace

NullAudioDevice::NullAudioDevice(int maxVoices) {
    // The upper bound keeps slot + 1 within the low 16 bits of an id.
    if (maxVoices < 1 || maxVoices > 0xfffe) {
        Log::Error("NullAudioDevice: {} voices; expected 1..65534, using 64", maxVoices);
        maxVoices = 64;
    }
    // Sized once and not resized afterwards, so pointers from Find stay valid.
    voices_.resize(std::size_t(maxVoices));
}

NullAudioDevice::Voice* NullAudioDevice::Find(VoiceId voice) {
    return const_cast<Voice*>(static_cast<const NullAudioDevice*>(this)->Find(voice));
}

// Splits an id back into slot and generation: 0x00030002 means slot 1 in its third use. A low half
// of 0 belongs to no slot, which makes id 0 free to mean no voice. A released slot or another
// generation gives null, and callers treat that as nothing to do.
const NullAudioDevice::Voice* NullAudioDevice::Find(VoiceId voice) const {
    std::size_t slot = std::size_t(voice & 0xffff);
    if (slot == 0 || slot > voices_.size()) return nullptr;
    const Voice& v = voices_[slot - 1];
    return v.used && v.generation == std::uint16_t(voice >> 16) ? &v : nullptr;
}

VoiceId NullAudioDevice::Start(std::shared_ptr<const AudioClip> clip, double startSeconds,
                               const VoiceSettings& settings) {
    auto free = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.used; });
    if (free == voices_.end() || !clip) return 0;
    free->clip = std::move(clip);
    free->settings = settings;
    free->time = std::clamp(startSeconds, 0.0, double(free->clip->length()));
    free->used = true;
    free->paused = false;
    free->finished = false;
    // Raised on each start, so ids from the slot's earlier use stop matching. It wraps after 65536
    // starts of one slot.
    ++free->generation;
    ++active_;
    return MakeId(std::size_t(free - voices_.begin()), free->generation);
}

void NullAudioDevice::Release(VoiceId voice) {
    Voice* v = Find(voice);
    // A second release of the same id stops here, which keeps active_ from being lowered twice.
    if (!v) return;
    v->used = false;
    v->clip.reset();
    --active_;
}

void NullAudioDevice::SetPaused(VoiceId voice, bool paused) {
    if (Voice* v = Find(voice)) v->paused = paused;
}

void NullAudioDevice::Apply(VoiceId voice, const VoiceSettings& settings) {
    if (Voice* v = Find(voice)) v->settings = settings;
}

void NullAudioDevice::Seek(VoiceId voice, double seconds) {
    Voice* v = Find(voice);
    if (!v) return;
    v->time = std::clamp(seconds, 0.0, double(v->clip->length()));
    // Without this, Advance would skip a voice that had ended and its clock would stay still after
    // the seek.
    v->finished = false;
}

double NullAudioDevice::Time(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v ? v->time : 0.0;
}

bool NullAudioDevice::Finished(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v && v->finished;
}

const VoiceSettings* NullAudioDevice::settings(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v ? &v->settings : nullptr;
}

void NullAudioDevice::Advance(double unscaledSeconds) {
    // Written as a negated comparison so that NaN is refused along with zero and negative times.
    if (allPaused_ || !(unscaledSeconds > 0.0)) return;
    for (Voice& v : voices_)
        if (v.used && !v.paused && !v.finished) Move(v, unscaledSeconds * double(v.settings.pitch));
}

// Moves one clock and settles what happens at the end. A 2 s loop at 1.9 s moved by 4.3 s reaches
// 6.2 s and wraps to 0.2 s, so a step longer than the clip still lands correctly.
void NullAudioDevice::Move(Voice& v, double seconds) {
    double end = double(v.clip->length());
    v.time += seconds;
    if (v.time + kEndSlack < end) return;
    // A looping clip of practically no length finishes like any other, since fmod by zero would
    // turn the time into NaN.
    if (v.settings.loop && end > kEndSlack) {
        v.time = std::fmod(v.time, end);
        // Rounding can leave the time a hair short of the end, where it counts as the start of the
        // next round.
        if (end - v.time <= kEndSlack) v.time = 0.0;
        return;
    }
    v.time = end;
    v.finished = true;
}

}  // namespace wm
