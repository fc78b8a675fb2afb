// UISaveNotice: tells the player plainly that this run's progress is not being kept: the save file
// could not be used at start (a read-only file or folder) or its commits keep failing (a full
// disk). The game plays on from memory; the notice names the file so it can be fixed.
#pragma once

#include <string>

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

namespace wm {

class SavedState;

class UISaveNotice : public UIBase {
    WM_COMPONENT(UISaveNotice)
public:
    Ref<Text> textPath;    // the save file, in small print under the explanation
    Ref<Button> buttonOk;  // closes the notice; the game goes on

    // Commits that fail this many frames in a row (two seconds) count as a save that cannot be
    // written; a single failure is retried next frame without a word.
    static constexpr int kFailedFrames = 120;
    // True when `store` cannot keep this run's progress: its file could not be used, or its last
    // kFailedFrames commits all failed.
    static bool SavingFails(const SavedState& store);

    // Shows the notice for `savePath` through the screen manager.
    void Init(const std::string& savePath);

    void Awake() override;
    void OnCloned(const CloneMap& map) override {
        map.Remap(textPath);
        map.Remap(buttonOk);
    }
};

}  // namespace wm
