// Test component that records every lifecycle call it receives, in order, into a shared journal.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"

namespace wm::test {

// Turns lifecycle callbacks into "tag.Event" strings appended to a journal, so recorders that
// share one journal leave a single interleaved order across their nodes. The journal is held by
// raw pointer and has to outlive its recorders, since even OnDestroy writes to it.
struct Journal {
    std::vector<std::string> lines;
    void Add(const std::string& who, const char* what) { lines.push_back(who + "." + what); }
    void Clear() { lines.clear(); }
};

class Recorder : public Component {
    WM_COMPONENT(Recorder)
public:
    Recorder(Journal* journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update(float) override {
        // Counted even while logging is off, so a test can check how many frames ran without
        // filling the journal.
        ++updates;
        if (logUpdates) Note("Update");
    }
    void LateUpdate(float) override {
        if (logUpdates) Note("LateUpdate");
    }
    void OnApplicationPause(bool p) override { Note(p ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    int updates = 0;
    bool logUpdates = false;

private:
    void Note(const char* what) { journal_->Add(tag_, what); }
    Journal* journal_;
    std::string tag_;
};

}  // namespace wm::test
