// Assembly of the launch scene.
#include "scene/LaunchScene.h"

#include "config/ProtobufMsg.h"
#include "core/Launch.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/store/SavedState.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "locale/LanguageMgr.h"
#include "locale/TextIds.h"
#include "scene/StreetNavigation.h"

namespace wm {

namespace {

void Stretch(Node* n) { RectTransform::Of(n)->SetLayout({0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}); }

}  // namespace

std::string LaunchScene::GameName() {
    // The tables load with the main scene; the launch reads its one row from the language file.
    tessaline::LANGUAGE_ARRAY language;
    std::string problem;
    if (!ProtobufMsg::LoadTable("language.bin", language, problem) || language.items_size() <= kTextWendlemark) {
        Log::Warning("LaunchScene: the language table {}; the launch shows the name as it is", problem);
        return kGameName;
    }
    const int type = SavedState::Current() ? LanguageMgr::ChosenLanguage() : LanguageMgr::SystemLanguage();
    const std::string& name = LanguageMgr::TextOf(language.items(kTextWendlemark), type);
    return name.empty() ? std::string(kGameName) : name;
}

bool LaunchScene::Build(Scene& scene) {
    Node* canvas = scene.CreateNode("Canvas");
    canvas->AddComponent<Canvas>();
    // The cream stays behind the fading picture, so the fade never shows the empty screen's black.
    Node* backdrop = canvas->AddChild("Backdrop");
    Stretch(backdrop);
    Image* back = backdrop->AddComponent<Image>();
    back->color = {kPictureColor[0], kPictureColor[1], kPictureColor[2], kPictureColor[3]};
    back->raycastTarget = false;
    Node* picture = canvas->AddChild("Launch");
    // Stretched over the whole canvas, whatever the screen's shape.
    Stretch(picture);
    Image* image = picture->AddComponent<Image>();
    image->color = {kPictureColor[0], kPictureColor[1], kPictureColor[2], kPictureColor[3]};
    image->raycastTarget = false;
    picture->AddComponent<Launch>();
    // The game's name over both, from the first frame to the street's.
    Node* title = canvas->AddChild("Name");
    RectTransform::Of(title)->SetLayout({0.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 60.0f}, {-80.0f, 200.0f});
    Text* name = title->AddComponent<Text>();
    name->SetText(GameName());
    name->fontSize = kNameSize;
    // Longer spellings (Japanese, Thai) shrink to the width rather than wrap.
    name->resizeTextForBestFit = true;
    name->resizeTextMinSize = kNameSize / 2;
    name->alignment = TextAnchor::MiddleCenter;
    name->color = {kNameColor[0], kNameColor[1], kNameColor[2], kNameColor[3]};
    name->raycastTarget = false;
    // The street that follows needs its walkable mesh: it is baked while this picture shows.
    StreetNavigation::BakeAhead();
    return true;
}

}  // namespace wm
