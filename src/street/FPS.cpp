// FPS: sampling and averaging the frame rate.
#include "street/FPS.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "player/GameData.h"

namespace wm {

namespace {
constexpr int kSamples = 60;
}

void FPS::Start() {
    // 60, unless the player turned the battery saver on.
    Engine::Get().time.targetFrameRate = GameData::Instance ? GameData::Instance->FrameRate() : GameData::kFrameRate;
    time = updateTime;
}

void FPS::Update(float dt) {
    time -= dt;
    if (time > 0.0f) return;
    time = updateTime;
    if (dt <= 0.0f) return;  // a frame without time says nothing about the rate
    count += Engine::Get().time.timeScale / dt;
    frame += 1;
    fps = count / float(frame);
    if (frame >= kSamples + 1) {
        count = 0.0f;
        frame = 0;
    }
    if (showFps && label) label->SetText(fmt::format("{:.1f}", fps));
}

void FPS::OnCloned(const CloneMap& map) { map.Remap(label); }

}  // namespace wm
