// Small fixtures for the screen tests: an engine with a canvas holding the screen manager,
// stepped at 1/60 s, plus probe screens and managers that journal what the manager asks of them.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "activities/SideScreenLinks.h"
#include "activities/UIAchievement.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "street/PlanMgr.h"
#include "ui/SettingIphoneX.h"
#include "ui/UIBase.h"
#include "ui/UIRoot.h"

namespace wm::test {

using Lines = std::vector<std::string>;

// A screen that notes its Open and Close, with what was true at that moment.
class ProbeScreen : public UIBase {
    WM_COMPONENT(ProbeScreen)
public:
    Lines* journal = nullptr;
    std::string tag;
    void Open() override {
        bool listed = false;
        for (auto& s : UIRoot::Instance->openList) listed = listed || s == this;
        Note(tag + ".Open active=" + Flag(node()->activeSelf()) + " listed=" + Flag(listed));
    }
    void Close() override { Note(tag + ".Close active=" + Flag(node()->activeSelf())); }

    static std::string Flag(bool b) { return b ? "1" : "0"; }

private:
    void Note(std::string line) {
        if (journal) journal->push_back(std::move(line));
    }
};

class ProbeAchievement : public UIAchievement {
    WM_COMPONENT(ProbeAchievement)
public:
    Lines* journal = nullptr;
    void UpdateAchieveCanGet() override {
        if (journal) journal->push_back("achievements");
    }
};

class ProbePlanMgr : public PlanMgr {
    WM_COMPONENT(ProbePlanMgr)
public:
    Lines* journal = nullptr;
    void UpdateGuideWhileCloseUI() override {
        if (journal) journal->push_back("guide");
    }
};

// Collects warnings and errors while alive.
struct LogCapture {
    Lines lines;
    LogCapture() {
        Log::SetSink([this](LogLevel level, std::string_view message) {
            if (level >= LogLevel::Warning) lines.emplace_back(message);
        });
        Log::SetQuiet(true);
    }
    ~LogCapture() {
        Log::SetSink(nullptr);
        Log::SetQuiet(false);
    }
};

// Plain, so a table-driven test can make a fresh one per case; fixtures derive from it and Test.
struct UIWorld {
    Engine engine;
    Scene& scene = engine.SetActiveScene(std::make_unique<Scene>("UI"));
    Canvas* canvas = scene.CreateNode("Canvas")->AddComponent<Canvas>();
    UIRoot* root = canvas->node()->AddChild("UIRoot")->AddComponent<UIRoot>();
    Lines journal;

    UIWorld() {
        TweenManager::Get();
        SideScreenLinks::Connect(*root);  // as the scene assembly wires the side screens
    }

    // An inactive screen under the manager, as the scene places them.
    ProbeScreen* Screen(const std::string& tag) {
        Node* n = root->node()->AddChild(tag);
        RectTransform::Of(n);
        n->SetActive(false);
        auto* s = n->AddComponent<ProbeScreen>();
        s->journal = &journal;
        s->tag = tag;
        return s;
    }
    // Wires the achievement screen and the street manager to the journal.
    void ProbeManagers() {
        Node* a = root->node()->AddChild("uiAchievement");
        a->SetActive(false);
        auto* achievement = a->AddComponent<ProbeAchievement>();
        achievement->journal = &journal;
        root->uiAchievement = achievement;
        scene.CreateNode("PlanMgr")->AddComponent<ProbePlanMgr>()->journal = &journal;
    }
    std::size_t openCount() const { return root->openList.size(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.StepFixed();
    }
    // `s` seconds in equal frames short enough that the engine's long-frame clamp never cuts them.
    void Seconds(float s) {
        int n = int(std::ceil(s / 0.25f));
        for (int i = 0; i < n; ++i) engine.Step(s / float(n));
    }
};

struct UIWorldTest : ::testing::Test, UIWorld {};

}  // namespace wm::test
