// Start-up cost of real sound: reading and decoding every sound file, and converting each for the
// SDL2_mixer device (on SDL's dummy driver, so no sound card is needed), as a window run does.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "audio/SoundCatalogue.h"
#include "audio/SoundClips.h"
#include "engine/audio/MixerAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/resources/StreamingAssets.h"

namespace wm {
namespace {

std::vector<std::shared_ptr<const AudioClip>> LoadAll(std::size_t& bytes) {
    std::vector<std::shared_ptr<const AudioClip>> clips;
    bytes = 0;
    for (const SoundEntry& e : SoundCatalogue::Entries())
        if (auto clip = SoundClips::Load(e.name)) {
            bytes += clip->pcm16().size_bytes();
            clips.push_back(std::move(clip));
        }
    return clips;
}

void BM_LoadEverySoundFile(benchmark::State& state) {
    StreamingAssets::SetFolder(WM_ASSETS_DIR);
    std::size_t bytes = 0;
    for (auto _ : state) benchmark::DoNotOptimize(LoadAll(bytes));
    state.counters["files"] = double(SoundCatalogue::Entries().size());
    state.counters["MB"] = double(bytes) / 1e6;
}
BENCHMARK(BM_LoadEverySoundFile)->Unit(benchmark::kMillisecond);

// Preparing a clip converts it to the device's rate and stereo; a fresh device each round, so every
// round pays the whole conversion, as a start-up does. `range(0)` 1 is the street's 32 s loop alone.
void BM_PrepareForTheMixer(benchmark::State& state) {
    StreamingAssets::SetFolder(WM_ASSETS_DIR);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::size_t bytes = 0;
    auto clips = LoadAll(bytes);
    if (state.range(0) == 1) std::erase_if(clips, [](auto& c) { return c->name() != "bgm_street"; });
    for (auto _ : state) {
        state.PauseTiming();
        auto device = MixerAudioDevice::Open();
        state.ResumeTiming();
        if (!device) {
            state.SkipWithError("no mixer device on the dummy driver");
            return;
        }
        for (auto& clip : clips) device->Prepare(clip);
        state.PauseTiming();
        device.reset();
        state.ResumeTiming();
    }
    state.counters["clips"] = double(clips.size());
}
BENCHMARK(BM_PrepareForTheMixer)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wm

BENCHMARK_MAIN();
