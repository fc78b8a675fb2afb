// Assembly of the launch scene.
#include "scene/LaunchScene.h"

#include "core/Launch.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scene/StreetNavigation.h"

namespace wm {

bool LaunchScene::Build(Scene& scene) {
    Node* canvas = scene.CreateNode("Canvas");
    canvas->AddComponent<Canvas>();
    Node* picture = canvas->AddChild("Launch");
    // Stretched over the whole canvas, whatever the screen's shape.
    RectTransform::Of(picture)->SetLayout({0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    Image* image = picture->AddComponent<Image>();
    image->color = {kPictureColor[0], kPictureColor[1], kPictureColor[2], kPictureColor[3]};
    image->raycastTarget = false;
    picture->AddComponent<Launch>();
    // The street that follows needs its walkable mesh: it is baked while this picture shows.
    StreetNavigation::BakeAhead();
    return true;
}

}  // namespace wm
