// Renderer: draws each frame of the engine: every camera's world (lit instanced meshes, shadow
// blobs, particles) in depth order, then the UI over it. Joins the frame loop as a system.
//
// It needs a current GL 3.3 core context (the window makes one) and the game's fonts; Create
// says in one line what is missing. It also renders pictures from cameras into Sprites.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "engine/render/Bitmap.h"
#include "engine/render/FrameRecord.h"
#include "engine/ui/UIDrawList.h"

namespace wm {

class Camera;
class FontChain;
class GlyphAtlas;
class MeshBatch;
class ParticleBatch;
class TextLayoutCache;
class TextureCache;
class UIBatch;
struct SceneLighting;

// Which passes a frame draws; all by default. Benchmarks switch them off one at a time to see
// what each costs.
struct RenderPasses {
    bool world = true;      // lit meshes, with their shadow blobs
    bool shadows = true;    // blobs under meshes (also off while the light casts none)
    bool particles = true;
    bool ui = true;
};

struct RenderStats {
    int drawCalls = 0;      // every GL draw call of the frame
    int meshInstances = 0;  // mesh instances drawn
    int meshTriangles = 0;  // their triangles
    int particles = 0;
    int uiDrawCalls = 0;
    int uiVertices = 0;     // of the UI's triangles, after leaving out what cannot reach the screen
    int missingGlyphs = 0;  // characters no font has, drawn this frame
};

class Renderer : public EngineSystem {
public:
    SystemSlot slot() const override { return SystemSlot::Renderer; }
    static std::unique_ptr<Renderer> Create(Engine& engine, std::string& error);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws the frame into the window's framebuffer at engine.screenWidth x screenHeight.
    void Render(Engine& engine) override;
    // Shows a drawn frame (the window's buffer swap). With one set, each frame goes to the
    // rasteriser as soon as it is drawn and is shown at the start of the next Render: the game's
    // update of the next frame runs while the rasteriser still fills this one.
    void SetPresenter(std::function<void()> present);
    // Shows the frame drawn last now, if it is not on screen yet (before idling in a pause).
    void PresentPending();
    // While nothing drawn can be seen (a minimised window), Render draws nothing.
    void SetVisible(bool visible) { visible_ = visible; }
    // With this on, Render leaves a frame that would come out the same as the one on screen (a
    // still dialog, a paused street) undrawn and unshown: the window keeps showing it; and the
    // frame a new scene came up in, whose start-up was its work. Off by default, as pictures read
    // back from the frame need every frame drawn.
    void SetSkipStillFrames(bool skip) { skipStill_ = skip; }
    // The next Render draws whatever it looks like (before reading the frame back).
    void Redraw() { drawnRecord_.Clear(); }
    // Every camera and the UI into the bound framebuffer of width x height pixels.
    void DrawFrame(int width, int height);
    // Waits until the GPU has drawn everything asked so far (frame timing in benchmarks).
    void Finish() const;
    // The window's framebuffer as last drawn, rows top first.
    Bitmap ReadFrame() const;

    // Draws one camera's world (no UI) into a fresh width x height picture with a transparent
    // background where nothing is drawn. Set the camera's aspect to width / height first.
    Bitmap RenderPicture(const Camera& camera, int width, int height);
    // The same under the given lighting instead of the main light's.
    Bitmap RenderPicture(const Camera& camera, int width, int height, const SceneLighting& lighting);
    // The same picture registered in Resources: a Bitmap under "RenderTexture/" + spritePath and
    // a Sprite at spritePath whose native size is the picture's. Replaces an earlier one.
    bool RenderToSprite(const Camera& camera, int width, int height, const std::string& spritePath);

    const RenderStats& stats() const { return stats_; }
    // Frames Render has drawn into the window so far, and frames it left undrawn as still.
    long long framesDrawn() const { return framesDrawn_; }
    long long stillFrames() const { return stillFrames_; }
    RenderPasses& passes() { return passes_; }
    const FontChain& fonts() const { return *fonts_; }
    TextLayoutCache& layouts() { return *layouts_; }
    TextureCache& textures() { return *textures_; }

private:
    explicit Renderer(Engine& engine);
    bool Init(std::string& error);
    void DrawCamera(const Camera& camera, int width, int height, bool clearColor);
    // Every active camera, in depth order.
    std::vector<const Camera*> ActiveCameras() const;
    void DrawWorld(int width, int height);
    // What the world part of the frame depends on, into record_.
    void RecordWorld(int width, int height);
    // Draws the frame unless it would look the same as the one drawn last; false when it did not.
    bool DrawIfChanged(int width, int height);
    // Draws the UI that was prepared, over the world.
    void SubmitUi(int width, int height);

    Engine& engine_;
    std::unique_ptr<FontChain> fonts_;
    std::unique_ptr<GlyphAtlas> atlas_;
    std::unique_ptr<TextLayoutCache> layouts_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<MeshBatch> meshes_;
    std::unique_ptr<ParticleBatch> particles_;
    std::unique_ptr<UIBatch> ui_;
    UIDrawList drawList_;
    RenderStats stats_;
    RenderPasses passes_;
    int width_ = 0, height_ = 0;
    std::function<void()> present_;
    bool pending_ = false;  // a frame is drawn and not shown yet
    bool visible_ = true;
    bool skipStill_ = false;
    const Scene* shownScene_ = nullptr;  // the active scene of the last frame
    FrameRecord record_, drawnRecord_;  // this frame's world, the last drawn one's
    long long framesDrawn_ = 0, stillFrames_ = 0;
};

}  // namespace wm
