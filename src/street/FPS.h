// FPS: the frame-rate meter; the street drops its gold effects while it reads 30 or less.
#pragma once

#include "core/Singleton.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"

namespace wm {

class Text;

class FPS : public Component, public Singleton<FPS> {
    WM_COMPONENT(FPS)
public:
    // Average of up to 60 samples taken every 0.5 s; 0 until the first sample.
    float fps = 0.0f;
    // Writes the value into `label` each sample.
    bool showFps = false;
    Ref<Text> label;

    void Awake() override { RegisterInstance(this); }
    void OnDestroy() override { UnregisterInstance(this); }
    void Start() override;
    void Update(float dt) override;
    void OnCloned(const CloneMap& map) override;

private:
    float time = 0.0f;
    float updateTime = 0.5f;  // sample period, seconds
    float count = 0.0f;       // sum of the samples
    int frame = 0;            // number of samples
};

}  // namespace wm
