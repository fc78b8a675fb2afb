// Renderer: frame order, cameras, pictures rendered into sprites.
#include "engine/render/Renderer.h"

#include "engine/render/GlApi.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/FontChain.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/MeshBatch.h"
#include "engine/render/ParticleBatch.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/TextLayoutCache.h"
#include "engine/render/TextureCache.h"
#include "engine/render/UIBatch.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/Light.h"
#include "engine/world/MeshCombiner.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/ParticleEmitter.h"

namespace wm {

// Orders the GL work of a frame. Render shows the frame still pending from the previous call, then
// draws a new one, either always or only when the recorded world or the prepared UI differs from
// what was drawn last. Both ways draw the world first and submit the UI over it, and DrawWorld
// resets the statistics that SubmitUi adds to. Pictures take a separate path through their own
// RenderTarget and leave those statistics and the world record alone.
Renderer::Renderer(Engine& engine) : engine_(engine) {}

// The engine is given a plain pointer only after Init has succeeded. Ownership stays with the
// caller, and destroying the renderer takes it out of the frame loop.
std::unique_ptr<Renderer> Renderer::Create(Engine& engine, std::string& error) {
    std::unique_ptr<Renderer> renderer(new Renderer(engine));
    if (!renderer->Init(error)) return nullptr;
    engine.AddSystem(renderer.get());
    return renderer;
}

bool Renderer::Init(std::string& error) {
    // Fonts come first because the atlas and the layout cache are built on them, and the UI batch
    // below is built on both of those and the textures.
    fonts_ = FontChain::Open(FontChain::DefaultFamilies(), error);
    if (!fonts_) return false;
    atlas_ = std::make_unique<GlyphAtlas>(*fonts_);
    layouts_ = std::make_unique<TextLayoutCache>(*fonts_);
    textures_ = std::make_unique<TextureCache>();
    meshes_ = std::make_unique<MeshBatch>();
    particles_ = std::make_unique<ParticleBatch>();
    ui_ = std::make_unique<UIBatch>(*textures_, *atlas_, *layouts_);
    std::string shaderError;
    if (!meshes_->Init(shaderError) || !particles_->Init(shaderError) || !ui_->Init(shaderError)) {
        error = "renderer: " + shaderError;
        return false;
    }
    // Mesa's software GL builds a shader for each set of states on its first draw: tens of
    // milliseconds that would otherwise land in the first frame showing the street.
    RenderTarget::BindScreen();
    // One pixel is enough for the warm-up draws: their state matters, not their picture, which the
    // clear below wipes.
    glViewport(0, 0, 1, 1);
    meshes_->Warm();
    ui_->Warm();
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Waiting here keeps the warm-up's cost inside Init instead of letting it run into the first
    // frame.
    glFinish();
    // Layout sizes (preferred sizes of texts) are exact from now on: measured at 1 pixel a unit.
    Text::SetMeasure([this](const Text& text, float maxWidth) {
        // An infinite maxWidth means no wrapping. A width of 200 gives a wrapped box of 200 by
        // 1e6, an infinite one an unwrapped box of 1e6 by 1e6.
        TextLayoutSettings s;
        s.pixelSize = text.fontSize;
        s.wrap = std::isfinite(maxWidth);
        s.box = {s.wrap ? maxWidth : 1e6f, 1e6f};
        s.truncate = false;
        s.richText = text.supportRichText();
        s.lineSpacing = text.lineSpacing;
        return layouts_->Get(text.text(), s).size;
    });
    return true;
}

Renderer::~Renderer() {
    // The measuring callback captures this renderer and uses layouts_, so it must go before the
    // members are destroyed.
    Text::SetMeasure(nullptr);
    engine_.RemoveSystem(this);
}

void Renderer::Render(Engine& engine) {
    PresentPending();
    if (!visible_) return;
    // The frame a new scene came up in spent its time starting it; the scene's first picture,
    // with its first text layouts and mesh uploads, goes to the next frame (with the last one
    // still on screen), so the two costs do not add up in one long frame.
    if (const Scene* scene = engine.activeScene(); scene != shownScene_) {
        // Stored before the early return, so the next call finds the same scene and draws it. The
        // very first frame is never put off, as framesDrawn_ is still 0.
        shownScene_ = scene;
        if (skipStill_ && framesDrawn_ > 0) return;
    }
    RenderTarget::BindScreen();
    if (skipStill_) {
        if (!DrawIfChanged(engine.screenWidth, engine.screenHeight)) {
            ++stillFrames_;
            return;
        }
    } else {
        DrawFrame(engine.screenWidth, engine.screenHeight);
    }
    ++framesDrawn_;
    if (!present_) return;
    // Flushing hands the commands over without waiting for them; the frame is shown by a later
    // PresentPending.
    glFlush();
    pending_ = true;
}

void Renderer::SetPresenter(std::function<void()> present) {
    present_ = std::move(present);
    // A frame drawn for the previous presenter is dropped. This keeps the rule that pending_ is
    // set only while present_ can be called, which PresentPending relies on without a check.
    pending_ = false;
}

void Renderer::PresentPending() {
    if (!pending_) return;
    pending_ = false;
    present_();
}

void Renderer::DrawCamera(const Camera& camera, int width, int height, bool clearColor) {
    const glm::vec4& r = camera.rect;
    // The camera's rect is in fractions of the window: {0.5, 0, 0.5, 1} at 1280 x 720 gives a
    // viewport at 640, 0 of 640 x 720.
    glViewport(int(std::lround(r.x * float(width))), int(std::lround(r.y * float(height))),
               int(std::lround(r.z * float(width))), int(std::lround(r.w * float(height))));
    if (clearColor) {
        const glm::vec4& c = camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, c.a);
    }
    // glClear ignores the viewport, so clearing colour for a later camera would wipe the earlier
    // ones. Later cameras clear depth alone and draw over what is there.
    glClear(GL_DEPTH_BUFFER_BIT | (clearColor ? GL_COLOR_BUFFER_BIT : 0u));
    glm::mat4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    SceneLighting lighting = SceneLighting::From(Light::main());
    if (!passes_.shadows) lighting.shadowStrength = 0.0f;
    if (passes_.world) {
        meshes_->Draw(camera, viewProjection, lighting);
        stats_.drawCalls += meshes_->drawCalls();
        stats_.meshInstances += meshes_->instancesDrawn();
        stats_.meshTriangles += meshes_->trianglesDrawn();
    }
    if (passes_.particles) {
        particles_->Draw(camera, viewProjection);
        stats_.drawCalls += particles_->particlesDrawn() > 0 ? 1 : 0;
        stats_.particles += particles_->particlesDrawn();
    }
}

std::vector<const Camera*> Renderer::ActiveCameras() const {
    std::vector<const Camera*> cameras;
    for (const Camera* camera : Camera::allCameras())
        if (camera->IsActiveAndEnabled()) cameras.push_back(camera);
    // The stable sort keeps cameras of equal depth in their listed order, so which one clears the
    // background does not change between frames.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

void Renderer::DrawWorld(int width, int height) {
    stats_ = RenderStats{};
    width_ = width;
    height_ = height;
    glViewport(0, 0, width, height);
    std::vector<const Camera*> cameras = ActiveCameras();
    // With no camera nothing else would clear the window, and the UI would be drawn over the old
    // picture.
    if (cameras.empty()) {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    bool first = true;
    for (const Camera* camera : cameras) {
        DrawCamera(*camera, width, height, first);
        first = false;
    }
    // Each camera sets its own viewport, so the full one is restored for the UI.
    glViewport(0, 0, width, height);
}

void Renderer::DrawFrame(int width, int height) {
    DrawWorld(width, height);
    if (!passes_.ui) return;
    // A software rasteriser starts on the world now, while the UI is laid out and batched.
    glFlush();
    drawList_.Build();
    ui_->Prepare(drawList_, {width, height});
    SubmitUi(width, height);
}

void Renderer::SubmitUi(int width, int height) {
    ui_->Submit({width, height});
    stats_.uiDrawCalls = ui_->drawCalls();
    stats_.uiVertices = ui_->vertices();
    stats_.drawCalls += ui_->drawCalls();
    stats_.missingGlyphs = ui_->missingGlyphs();
}

// Whatever changes the world's picture has to be recorded here. An input left out would not cause
// a redraw by itself, and the window would keep showing the old frame.
void Renderer::RecordWorld(int width, int height) {
    record_.Clear();
    record_.Add(width);
    record_.Add(height);
    // One bit a pass: all four on give 15, and without shadows 13. Switching a pass therefore
    // counts as a change.
    record_.Add(int(passes_.world) | int(passes_.shadows) << 1 | int(passes_.particles) << 2 | int(passes_.ui) << 3);
    for (const Camera* camera : ActiveCameras()) {
        record_.Add(camera);
        record_.Add(camera->rect);
        record_.Add(camera->backgroundColor);
        record_.Add(camera->cullingMask);
        record_.Add(camera->projectionMatrix() * camera->worldToCameraMatrix());
    }
    const SceneLighting lighting = SceneLighting::From(Light::main());
    record_.Add(lighting.toLight);
    record_.Add(lighting.lightColor);
    record_.Add(lighting.sky);
    record_.Add(lighting.ground);
    record_.Add(lighting.shadowStrength);
    record_.Add(lighting.shadowFloor);
    record_.Add(lighting.glow);
    for (const MeshRenderer* renderer : MeshRenderer::all()) {
        if (!renderer->visible()) continue;
        const Node* node = renderer->node();
        record_.Add(renderer);
        record_.Add(node->localToWorld());
        record_.Add(node->layer());
        record_.Add(int(renderer->castShadows));
        record_.Add(std::hash<std::string>{}(renderer->mesh));
        if (!renderer->materials.empty()) record_.Add(renderer->materials.front().color);
        // Combined meshes share one mesh name whatever they hold, so the signature of their parts
        // is what tells them apart.
        if (renderer->mesh == MeshCombiner::kCombinedMesh)
            if (const auto* combiner = node->GetComponent<MeshCombiner>())
                record_.Add(MeshBatch::PartsSignature(*combiner));
    }
    for (const ParticleEmitter* emitter : ParticleEmitter::all()) {
        if (!emitter->IsActiveAndEnabled()) continue;
        record_.Add(emitter);
        record_.Add(emitter->node()->localToWorld());
        record_.Add(emitter->node()->layer());
        for (const Particle& p : emitter->particles()) {
            record_.Add(p.position);
            record_.Add(p.color);
            record_.Add(p.size);
        }
    }
}

bool Renderer::DrawIfChanged(int width, int height) {
    RecordWorld(width, height);
    const bool sameWorld = record_ == drawnRecord_;
    // The new record becomes the drawn one and the old one is left in record_, which the next
    // RecordWorld clears. After Redraw the drawn record is empty and cannot match, as a new one
    // holds at least the frame's size.
    drawnRecord_.swap(record_);
    if (!sameWorld) {
        DrawFrame(width, height);
        return true;
    }
    // The world stands still: lay the UI out first, and draw only if it changed.
    if (passes_.ui) {
        drawList_.Build();
        ui_->Prepare(drawList_, {width, height});
        if (ui_->MatchesSubmitted()) return false;
    } else {
        return false;
    }
    // The UI lies over the world in the same framebuffer, so a changed UI needs the world drawn
    // again beneath it. It is already prepared and only has to be submitted.
    DrawWorld(width, height);
    SubmitUi(width, height);
    return true;
}

void Renderer::Finish() const { glFinish(); }

Bitmap Renderer::ReadFrame() const {
    RenderTarget::BindScreen();
    return RenderTarget::ReadPixels(width_, height_);
}

Bitmap Renderer::RenderPicture(const Camera& camera, int width, int height) {
    return RenderPicture(camera, width, height, SceneLighting::From(Light::main()));
}

Bitmap Renderer::RenderPicture(const Camera& camera, int width, int height, const SceneLighting& lighting) {
    RenderTarget target;
    if (!target.Create(width, height)) {
        Log::Error("Renderer: no {}x{} offscreen framebuffer for a picture", width, height);
        // The caller still gets a bitmap of the size it asked for, so a failure shows only in the
        // log.
        return Bitmap(width, height);
    }
    target.Bind();
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // The picture fills its target whatever the camera's screen rect; its aspect is the caller's.
    glClear(GL_DEPTH_BUFFER_BIT);
    glm::mat4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    meshes_->Draw(camera, viewProjection, lighting);
    particles_->Draw(camera, viewProjection);
    // ReadPixels takes whatever framebuffer is bound, so it must run before the screen is bound
    // again.
    Bitmap picture = RenderTarget::ReadPixels(width, height);
    RenderTarget::BindScreen();
    return picture;
}

bool Renderer::RenderToSprite(const Camera& camera, int width, int height, const std::string& spritePath) {
    auto picture = std::make_shared<Bitmap>(RenderPicture(camera, width, height));
    std::string texture = "RenderTexture/" + spritePath;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = spritePath;
    sprite->texture = texture;
    sprite->rect = {0.0f, 0.0f, float(width), float(height)};
    sprite->nativeSize = {float(width), float(height)};
    Resources::Register(texture, picture);
    Resources::Register(spritePath, sprite);
    // The texture name is the same each time a sprite path is rendered, so the cache is told to
    // let go of the earlier picture once the new one is registered.
    textures_->Invalidate(texture);
    return !picture->empty();
}

}  // namespace wm
