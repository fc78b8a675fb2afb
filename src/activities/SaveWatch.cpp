// SaveWatch: when to tell the player that progress is not saved.
#include "activities/SaveWatch.h"

#include "activities/UISaveNotice.h"
#include "engine/store/SavedState.h"
#include "ui/UIRoot.h"

namespace wm {

void SaveWatch::Update(float) {
    const SavedState* store = SavedState::Current();
    UIRoot* root = UIRoot::Instance;
    if (!store || !root || !root->uiSaveNotice) return;
    if (!UISaveNotice::SavingFails(*store)) {
        told_ = false;
        return;
    }
    if (told_) return;
    told_ = true;
    root->uiSaveNotice->Init(store->path());
}

}  // namespace wm
