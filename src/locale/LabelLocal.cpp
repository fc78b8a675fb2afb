// LabelLocal: self-localizing fixed labels.
#include "locale/LabelLocal.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "locale/LanguageMgr.h"

namespace wm {

void LabelLocal::OnEnable() { Refresh(); }

void LabelLocal::Refresh() {
    Text* text = node()->GetComponent<Text>();
    if (!text) return;
    std::string value;
    if (LookUp(*node(), languageId, value)) text->SetText(std::move(value));
}

bool LabelLocal::LookUp(const Node& label, int languageId, std::string& out) {
    const LanguageMgr* languages = LanguageMgr::Instance;
    if (languages && languages->TryGetById(languageId, out)) return true;
    // Translators search the log for this exact line, so its wording stays as it is.
    Log::Error("错误：{} id {}", label.parent() ? label.parent()->name() : std::string(), languageId);
    return false;
}

}  // namespace wm
