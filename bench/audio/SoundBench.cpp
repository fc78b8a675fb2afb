// Cost of playing a pooled effect: a frame in which gold is paid, against the same frame without.
#include <benchmark/benchmark.h>

#include <memory>

#include "audio/SoundMgr.h"
#include "audio/SoundTemplates.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace wm {
namespace {

// A street's sound set-up: the manager with a four-wide gold pool, on the null device. No saved
// state is opened, so both switches read as on.
struct SoundStage {
    Engine engine;
    AudioSystem audio{engine, std::make_unique<NullAudioDevice>(64)};
    Scene& scene = engine.SetActiveScene(std::make_unique<Scene>("UI"));
    SoundMgr* mgr = nullptr;
    std::unique_ptr<Node> gold = SoundTemplates::MakeTemplate("sfx_gold", 11, SoundTemplates::SpecFor("sfx_gold"));

    explicit SoundStage(int poolNum) {
        Log::SetQuiet(true);
        TweenManager::Get();
        Node* holder = scene.CreateNode("SoundMgr");
        holder->SetActive(false);
        mgr = holder->AddComponent<SoundMgr>();
        holder->SetActive(true);
        gold->GetComponent<SoundController>()->poolNum = poolNum;
        mgr->Pool(*gold);
    }
    ~SoundStage() { Log::SetQuiet(false); }
};

// `plays` golds paid each frame, each restarting a pooled player (with a finished callback, as
// income effects pass one).
void BM_FrameWithPooledPlays(benchmark::State& state) {
    const int plays = int(state.range(0));
    SoundStage stage(4);
    int finished = 0;
    for (auto _ : state) {
        for (int i = 0; i < plays; ++i) stage.mgr->PlaySound(11, [&finished] { ++finished; });
        stage.engine.StepFixed();
    }
    benchmark::DoNotOptimize(finished);
    state.counters["watchers"] = double(TweenManager::Get().delayedCallCount());
}
BENCHMARK(BM_FrameWithPooledPlays)->Arg(0)->Arg(1)->Arg(10);

}  // namespace
}  // namespace wm

BENCHMARK_MAIN();
