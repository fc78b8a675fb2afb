// PictureStudio: renders the pictures registered as PictureModels into their textures, in the
// window only and on demand: a picture is queued the first time its texture is drawn (or by
// Request) and a few are rendered a frame (kPerFrame, kFrameBudget), at the end of the next
// frame's update and before its drawing, which then shows them: the last frame's drawing is done
// by then, so reading a picture back waits for nothing else, and a screen full of pictures fills
// in over a few frames instead of making a long one.
//
// Each picture is shot in a corner of the persistent scene on its own layer: the model is built,
// framed by an orthographic camera from three-quarter view so that its outline (and its contact
// shadow) fills the picture like every other one, lit by a noon sun, onto a transparent
// background. Pictures have twice their native size in pixels, so the UI's filtering smooths
// their edges at the usual window size.
#pragma once

#include <chrono>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_set>

#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/Bitmap.h"

namespace wm {

class Node;
class Renderer;
struct PictureModel;

class PictureStudio : public EngineSystem {
public:
    SystemSlot slot() const override { return SystemSlot::PictureStudio; }
    // Pictures a frame at most, and the time after which no further one starts (one always does).
    // A shop picture takes about 2 ms under software GL.
    static constexpr int kPerFrame = 3;
    static constexpr std::chrono::microseconds kFrameBudget{3000};
    // Layer of the models being shot; the street and the UI never use it.
    static constexpr int kLayer = 30;

    PictureStudio(Engine& engine, Renderer& renderer);
    ~PictureStudio() override;
    PictureStudio(const PictureStudio&) = delete;
    PictureStudio& operator=(const PictureStudio&) = delete;

    void EndOfFrame(Engine& engine) override;

    // Queues the picture at `spritePath` unless it is rendered or queued already; paths with no
    // registered model are ignored.
    void Request(std::string_view spritePath);
    // Renders it at once (tools, tests); false when no model is registered there.
    bool RenderNow(std::string_view spritePath);

    int queued() const { return int(queue_.size()); }
    int renderedCount() const { return rendered_; }

    // The picture of `model` at `pixels`, without registering it.
    Bitmap Shoot(const PictureModel& model, glm::ivec2 pixels);

private:
    Node* Stage();
    void Frame(Node& set, Node& cameraNode, const PictureModel& model, float aspect) const;

    Engine& engine_;
    Renderer& renderer_;
    Ref<Node> stage_;
    std::deque<std::string> queue_;
    std::unordered_set<std::string> known_;  // queued or rendered
    int rendered_ = 0;
};

}  // namespace wm
