// UISaveNotice: the notice of a save that cannot be written.
#include "activities/UISaveNotice.h"

#include "engine/store/SavedState.h"
#include "ui/UIRoot.h"

namespace wm {

// Decides whether saving has failed and shows the notice: an Unwritable or Failed problem counts
// at once, failing commits only on a persistent store and from kFailedFrames on. The OK button
// closes the notice through UIRoot.
bool UISaveNotice::SavingFails(const SavedState& store) {
    using Problem = SaveDatabase::Problem;
    const Problem problem = store.problem();
    if (problem == Problem::Unwritable || problem == Problem::Failed) return true;
    return store.isPersistent() && store.failingCommits() >= kFailedFrames;
}

void UISaveNotice::Awake() {
    if (buttonOk)
        buttonOk->onClick.AddListener([this] {
            if (UIRoot* root = UIRoot::Instance) root->Close(this);
        });
}

void UISaveNotice::Init(const std::string& savePath) {
    if (textPath) textPath->SetText(savePath);
    OpenByRoot();
}

}  // namespace wm
