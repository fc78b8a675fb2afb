// ScreenText: shared text templates and the refused-button look.
#include "ui/ScreenText.h"

#include <vector>

#include "core/EasyCode.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "locale/LanguageMgr.h"

namespace wm {

// Looks localized texts up by id and fills their underscores with values, and switches pictures
// and buttons between normal and grey. Both template fillers go through the same lookup, so
// without a language manager they work on an empty template.
std::string ScreenText::Get(int id) {
    if (LanguageMgr* lang = LanguageMgr::Instance) return lang->GetById(id);
    return {};
}

std::string ScreenText::Place(int id, const std::string& value) {
    const std::string t = Get(id);
    const auto first = t.find('_');
    if (first == std::string::npos) return t + value;
    const auto second = t.find('_', first + 1);
    // The piece ends at the second underscore and the rest is dropped: "a_b_c" with 5 gives "a5b",
    // where Replace gives "a5b5c".
    const std::string after = second == std::string::npos ? t.substr(first + 1) : t.substr(first + 1, second - first - 1);
    return t.substr(0, first) + value + after;
}

std::string ScreenText::Replace(int id, const std::string& value) {
    const std::string t = Get(id);
    std::string out;
    for (char c : t) {
        // Scans the template, not the growing result, so an underscore inside the value is copied
        // as it is.
        if (c == '_')
            out += value;
        else
            out += c;
    }
    return out;
}

std::string ScreenText::Price(const std::string& price, bool affordable) {
    return affordable ? price : std::string(kRedOpen) + price + kRedClose;
}

void ScreenText::SetGrey(Image* image, const std::shared_ptr<Material>& gray, bool grey) {
    if (!image) return;
    image->material = grey ? gray : nullptr;
    image->grey = grey;
}

void ScreenText::SetGrey(Button* button, const std::shared_ptr<Material>& gray, bool grey) {
    if (!button) return;
    SetGrey(button->node()->GetComponent<Image>(), gray, grey);
    button->SetInteractable(!grey);
}

// Sets only the grey flag; material and clickability stay as they were, unlike SetGrey.
void ScreenText::SetShort(Button* button, bool isShort) {
    if (!button) return;
    std::vector<Image*> pictures;
    button->node()->GetComponentsInChildren<Image>(pictures, true);
    for (Image* picture : pictures) picture->grey = isShort;
}

std::string ScreenText::Short(long long amount) { return EasyCode::GetLongString(amount); }

}  // namespace wm
