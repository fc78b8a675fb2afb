// MixerAudioDevice: SDL2_mixer channels driven by the exact clocks of a null device.
#include "engine/audio/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "engine/core/Log.h"

namespace wm {
namespace {
constexpr float kPitchStep = 0.05f;
// Must stay 1 / kPitchStep, because SoundFor compares against it to recognise a clip that needs no
// resampling.
constexpr int kNormalPitchStep = 20;  // pitch 1 in steps of kPitchStep

// Interleaved stereo from mono or stereo samples at the same rate.
void CopyStereo(std::span<const std::int16_t> from, int channels, std::vector<std::int16_t>& to) {
    if (channels == 2) {
        to.assign(from.begin(), from.end());
        return;
    }
    // Each mono sample is written twice, so a, b becomes a, a, b, b.
    to.resize(from.size() * 2);
    for (std::size_t i = 0; i < from.size(); ++i) to[2 * i] = to[2 * i + 1] = from[i];
}

// The sound libraries below SDL print their own complaints when there is no sound card; the
// device says it in one line of ours instead.
class QuietStderr {
public:
    // Keeps a duplicate of stderr, then points its descriptor at /dev/null. After dup2 the
    // descriptor opened here is no longer needed and is closed.
    QuietStderr() : saved_(dup(STDERR_FILENO)) {
        int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDERR_FILENO);
            close(null);
        }
    }
    ~QuietStderr() {
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_;
};

// Opens SDL's audio and the mixer; the error text when either fails.
std::string OpenOutput() {
    // Lives until the function returns, so stderr is back before Open logs its warning.
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_GetError();
    if (Mix_OpenAudio(48000, AUDIO_S16SYS, 2, 1024) != 0) {
        // The text is copied before SDL's audio is shut down, as later SDL calls may change the
        // stored error.
        std::string error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return error;
    }
    return {};
}
}  // namespace

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open(int maxVoices) {
    if (std::string error = OpenOutput(); !error.empty()) {
        Log::Warning("sound: no audio device ({}); playing silently", error);
        return nullptr;
    }
    int frequency = 48000, channels = 2;
    Uint16 format = 0;
    // The output may open at a rate other than the one requested. Clips are resampled to the rate
    // read here, or they would play at the wrong speed.
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(std::clamp(maxVoices, 1, 256));
    // Calling with -1 changes nothing and returns the number of channels, so the clock device gets
    // as many voices as the mixer has channels.
    return std::unique_ptr<MixerAudioDevice>(new MixerAudioDevice(frequency, Mix_AllocateChannels(-1)));
}

MixerAudioDevice::MixerAudioDevice(int frequency, int channels)
    : clocks_(channels), frequency_(frequency) {}

// Channels are halted before their chunks are freed, because the mixer reads them from its own
// thread. The samples belong to sounds_, which outlives this body.
MixerAudioDevice::~MixerAudioDevice() {
    Mix_HaltChannel(-1);
    for (auto& [id, voice] : voices_)
        if (voice.chunk) Mix_FreeChunk(voice.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Returns the clip's samples at the device rate for the nearest pitch step, making them on first
// request. Null means the clip has no samples; the voice then runs on its clock without being
// heard. The pointer stays valid as the cache grows, since a std::map does not move its elements,
// and voices rely on that.
const MixerAudioDevice::Sound* MixerAudioDevice::SoundFor(const std::shared_ptr<const AudioClip>& clip, float pitch) {
    if (!clip->hasSamples() || clip->samples() == 0) return nullptr;
    // Pitch 1.02 gives 20.4 and shares step 20 with pitch 1. Pitch 0 would give step 0 and a
    // division by zero below, so the lowest step is 1.
    int step = std::max(1, int(std::lround(pitch / kPitchStep)));
    auto key = std::make_pair(clip.get(), step);
    if (auto it = sounds_.find(key); it != sounds_.end()) return &it->second;
    keepAlive_.push_back(clip);  // the cache is keyed by the clip's address
    Sound& sound = sounds_[key];
    if (step == kNormalPitchStep && clip->frequency() == frequency_ && clip->format() == AudioSampleFormat::Int16) {
        // Already at the device's rate: only mono needs spreading to both sides.
        CopyStereo(clip->pcm16(), clip->channels(), sound.pcm);
        return &sound;
    }
    // Source frames consumed per output frame: a 24000 Hz clip at normal pitch on a 48000 Hz
    // device gives about 0.5, so the result has about twice as many frames. Doubling the pitch
    // doubles the rate and halves the length.
    double rate = double(clip->frequency()) * double(step) * double(kPitchStep) / double(frequency_);
    auto frames = std::size_t(double(clip->samples()) / rate);
    sound.pcm.resize(frames * 2);
    int channels = clip->channels();
    auto sample = [&](int frame, int channel) -> float {
        // For a mono clip the right side reads channel 0 again. With more than two channels, only
        // the first two are used.
        std::size_t i = std::size_t(frame) * std::size_t(channels) + std::size_t(std::min(channel, channels - 1));
        return clip->format() == AudioSampleFormat::Int16 ? float(clip->pcm16()[i]) / 32768.0f : clip->pcmFloat()[i];
    };
    for (std::size_t f = 0; f < frames; ++f) {
        double at = double(f) * rate;
        // Linear interpolation: position 2.25 takes three quarters of frame 2 and one quarter of
        // frame 3. Both indices stop at the last frame, so the end repeats it instead of reading
        // past the clip.
        int i0 = std::min(int(at), clip->samples() - 1), i1 = std::min(i0 + 1, clip->samples() - 1);
        auto t = float(at - double(i0));
        for (int c = 0; c < 2; ++c) {
            float v = sample(i0, c) * (1.0f - t) + sample(i1, c) * t;
            // Clamped before the conversion, because a float beyond the 16-bit range has no
            // defined integer value.
            sound.pcm[f * 2 + std::size_t(c)] = std::int16_t(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
        }
    }
    return &sound;
}

void MixerAudioDevice::Prepare(const std::shared_ptr<const AudioClip>& clip) {
    if (clip) SoundFor(clip, 1.0f);
}

// Halts before freeing, so the mixer never plays a freed chunk. Mix_QuickLoad_RAW only wraps the
// samples, so freeing the chunk leaves the cached sound intact. Calling this on a voice with no
// channel does nothing more.
void MixerAudioDevice::StopChannel(Voice& voice) {
    if (voice.channel >= 0) {
        Mix_HaltChannel(voice.channel);
        voice.channel = -1;
    }
    if (voice.chunk) Mix_FreeChunk(voice.chunk);
    voice.chunk = nullptr;
}

// Replaces whatever the voice was playing with a new chunk that begins at the given clip time. The
// channel may differ afterwards, so callers follow with Mix to set gain and pan on it.
void MixerAudioDevice::Play(Voice& voice, double fromSeconds, bool loop) {
    StopChannel(voice);
    voice.loop = loop;
    if (!voice.sound) return;
    // Output seconds per clip second, worked out from the real length of the resampled sound so
    // that it matches the rounded pitch step. At pitch 2 it is about 0.5, so clip time 1.0 s lies
    // near frame 24000 at 48000 Hz.
    double pitch = voice.clip->samples() > 0 ? double(voice.sound->pcm.size() / 2) / double(voice.clip->samples()) *
                                                    double(voice.clip->frequency()) / double(frequency_)
                                              : 1.0;
    auto total = voice.sound->pcm.size() / 2;
    auto offset = std::min(total, std::size_t(std::max(0.0, fromSeconds) * double(frequency_) * pitch));
    // Nothing is left to hear at or past the end. The voice keeps no channel, while its clock goes
    // on by itself.
    if (offset >= total) return;
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(voice.sound->pcm.data() + offset * 2));
    // The length is in bytes: frames times two sides times two bytes per sample.
    voice.chunk = Mix_QuickLoad_RAW(bytes, Uint32((total - offset) * 2 * sizeof(std::int16_t)));
    // The mixer can only repeat a whole chunk. A looped 10 s sound started at 3 s therefore plays
    // its last 7 s once, and Advance replays it from 0 with endless looping.
    voice.tail = loop && offset > 0;
    // Channel -1 picks a free one; a loop count of -1 repeats for ever and 0 plays once. If no
    // channel can be had the result is -1 and the voice is silent.
    voice.channel = voice.chunk ? Mix_PlayChannel(-1, voice.chunk, loop && offset == 0 ? -1 : 0) : -1;
    // A newly started channel runs at once, so a voice that was paused before a seek or loop
    // change has to be paused again.
    if (voice.channel >= 0 && voice.paused) Mix_Pause(voice.channel);
}

void MixerAudioDevice::Mix(const Voice& voice, const VoiceSettings& settings) {
    if (voice.channel < 0) return;
    // Gain 0..1 maps to the mixer's 0..128, so 0.5 becomes 64.
    Mix_Volume(voice.channel, int(std::lround(std::clamp(settings.gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    // Constant-power pan, so a sound keeps its loudness as it crosses the screen.
    float angle = (std::clamp(settings.pan, -1.0f, 1.0f) + 1.0f) * 0.25f * 3.14159265f;
    // Pan -1 gives left 255 and right 0, pan 0 gives 180 on both sides, and pan 1 gives left 0 and
    // right 255. The squares of the two sides keep the same sum, up to rounding.
    Mix_SetPanning(voice.channel, Uint8(std::lround(std::cos(angle) * 255.0f)), Uint8(std::lround(std::sin(angle) * 255.0f)));
}

VoiceId MixerAudioDevice::Start(std::shared_ptr<const AudioClip> clip, double startSeconds,
                                const VoiceSettings& settings) {
    // The clock device hands out the id and decides whether a voice is free. The same id keys
    // voices_, so both sides refer to one voice.
    VoiceId id = clocks_.Start(clip, startSeconds, settings);
    if (!id) return 0;
    Voice& voice = voices_[id];
    voice.clip = clip;
    voice.sound = SoundFor(clip, settings.pitch);
    // The start time is read back from the clock, which has clamped it to the clip, so sound and
    // clock begin at the same place.
    Play(voice, clocks_.Time(id), settings.loop);
    Mix(voice, settings);
    return id;
}

void MixerAudioDevice::Release(VoiceId id) {
    if (auto it = voices_.find(id); it != voices_.end()) {
        StopChannel(it->second);
        voices_.erase(it);
    }
    clocks_.Release(id);
}

void MixerAudioDevice::SetPaused(VoiceId id, bool paused) {
    clocks_.SetPaused(id, paused);
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    // Remembered even without a channel, because Play and SetAllPaused consult it later.
    it->second.paused = paused;
    if (it->second.channel >= 0) {
        if (paused)
            Mix_Pause(it->second.channel);
        else
            Mix_Resume(it->second.channel);
    }
}

void MixerAudioDevice::Apply(VoiceId id, const VoiceSettings& settings) {
    clocks_.Apply(id, settings);
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    // The repeat count is fixed when a channel starts, so a changed loop setting needs a replay
    // from the clock's position. A finished voice is left alone, as its sound is over.
    if (settings.loop != it->second.loop && !clocks_.Finished(id)) Play(it->second, clocks_.Time(id), settings.loop);
    Mix(it->second, settings);
}

void MixerAudioDevice::Seek(VoiceId id, double seconds) {
    clocks_.Seek(id, seconds);
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    // The clock has clamped the time and cleared its finished mark, so seeking also brings back a
    // voice that had reached its end.
    Play(it->second, clocks_.Time(id), it->second.loop);
    if (const VoiceSettings* s = clocks_.settings(id)) Mix(it->second, *s);
}

void MixerAudioDevice::Advance(double unscaledSeconds) {
    clocks_.Advance(unscaledSeconds);
    for (auto& [id, voice] : voices_) {
        // Mix_Playing also counts paused channels as playing, so a paused voice is not mistaken
        // for one that ran out.
        if (voice.channel < 0 || Mix_Playing(voice.channel)) continue;
        // A loop that began mid-clip played its tail; from now on it loops whole.
        if (voice.tail) {
            Play(voice, 0.0, true);
            if (const VoiceSettings* s = clocks_.settings(id)) Mix(voice, *s);
        } else {
            // Frees the chunk and channel only. The voice stays until Release, and whether it has
            // finished is answered by the clock, which may differ slightly from the mixer.
            StopChannel(voice);
        }
    }
}

void MixerAudioDevice::SetAllPaused(bool paused) {
    clocks_.SetAllPaused(paused);
    if (paused) {
        Mix_Pause(-1);
        return;
    }
    // Resuming -1 wakes all channels, including those paused one by one, so the latter are paused
    // again right after.
    Mix_Resume(-1);
    for (const auto& [id, voice] : voices_)
        if (voice.paused && voice.channel >= 0) Mix_Pause(voice.channel);
}

}  // namespace wm
