// The window on a private Xvfb server with Mesa's software GL: the demo frame's pixels (lit
// meshes where the camera sees them, images, grey material, text in three scripts, clipping to a
// scroll viewport), pictures
// rendered into sprites, SDL events turned into input, pause and quit, and the no-display line.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <functional>

#include "engine/app/DemoScene.h"
#include "engine/app/LibraryThreads.h"
#include "engine/app/Window.h"
#include "engine/app/WindowRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/Light.h"
#include "engine/world/ParticleEmitter.h"
#include "engine/world/MeshCombiner.h"
#include "engine/world/MeshRenderer.h"
#include "fixtures/WindowSuite.h"

namespace wm {
namespace {

// Runs the engine in a real window and judges it by pixels, draw statistics and the input it
// receives. Most tests build the demo scene, add their own nodes, let a WindowRunner draw up to a
// screenshot and then sample the loaded picture. The size here is the window's, and it turns
// bottom-left screen coordinates into picture rows. The event tests instead feed SDL events or
// posted input and record what components or Input report; one test drives Window and Renderer by
// hand to observe the order of presenting.
constexpr int kWidth = 720, kHeight = 1280;

class WindowTest : public test::WindowSuite {
protected:

    std::string ShotPath(const char* name) const {
        // The process id keeps test processes that run at the same time from overwriting each
        // other's pictures.
        return (std::filesystem::temp_directory_path() / (std::string("wm_window_") + name + "_" +
                                                          std::to_string(getpid()) + ".png")).string();
    }
    // Screen pixel (bottom-left origin) of the saved picture.
    static glm::ivec4 Pixel(const Bitmap& shot, glm::vec2 screen) {
        // Picture rows count from the top, so screen y 0 is row 1279 and y 1279 is row 0.
        return glm::ivec4(shot.At(int(screen.x), kHeight - 1 - int(screen.y)));
    }
    // Runs the engine's scene in a window to its first frame and returns that frame (the file is
    // removed again); `onReady` runs once the renderer is up.
    std::shared_ptr<Bitmap> Shoot(WindowRunner& runner, const char* name,
                                  const std::function<void(Renderer&)>& onReady = {}) const {
        WindowRunSettings settings;
        settings.screenshotPath = ShotPath(name);
        WindowRunResult run = runner.Run(settings, onReady);
        // An EXPECT, not an ASSERT, because a fatal check can't be used in a function that returns
        // a value; callers check the picture for null.
        EXPECT_EQ(run.exitCode, 0) << run.error;
        auto shot = Bitmap::LoadPng(settings.screenshotPath);
        std::filesystem::remove(settings.screenshotPath);
        return shot;
    }
    // Pixels in a screen rect (bottom-left corner, size) that pass `test`.
    template <class Test>
    static int Count(const Bitmap& shot, glm::vec2 corner, glm::vec2 size, Test test) {
        // The far edges are excluded, so a size of {1, 130} covers exactly 130 pixels.
        int n = 0;
        for (int y = int(corner.y); y < int(corner.y + size.y); ++y)
            for (int x = int(corner.x); x < int(corner.x + size.x); ++x) n += test(Pixel(shot, {x, y})) ? 1 : 0;
        return n;
    }

};

// Thresholds instead of exact colours leave room for lighting, blending and smoothed glyph edges.
bool Bright(glm::ivec4 p) { return p.r > 190 && p.g > 190 && p.b > 190; }
bool Yellow(glm::ivec4 p) { return p.r > 200 && p.g > 160 && p.b < 120; }

TEST_F(WindowTest, DemoFrameShowsLitMeshesImagesAndText) {
    Engine engine;
    DemoScene::Build(engine);
    WindowRunner runner(engine);
    WindowRunSettings settings;
    settings.screenshotPath = ShotPath("demo");
    // Half a second at 1/60 s a frame is where the 30 frames expected below come from.
    settings.screenshotAt = 0.5;
    WindowRunResult run = runner.Run(settings);
    ASSERT_EQ(run.exitCode, 0) << run.error;
    EXPECT_EQ(run.frames, 30);
    auto shot = Bitmap::LoadPng(settings.screenshotPath);
    ASSERT_NE(shot, nullptr);
    ASSERT_EQ(shot->width(), kWidth);
    ASSERT_EQ(shot->height(), kHeight);

    // The red block's camera-facing side is red where the camera projects it, lit but not washed out.
    glm::vec3 block = Camera::main()->WorldToScreenPoint(DemoScene::kRedBlockFront);
    glm::ivec4 red = Pixel(*shot, {block.x, block.y});
    // The ratios test the hue independently of brightness; the floor of 120 rejects a face that is
    // nearly black.
    EXPECT_TRUE(red.r > 120 && red.r > 2 * red.g && red.r > 2 * red.b) << red.r << "," << red.g << "," << red.b;
    glm::ivec4 ground = Pixel(*shot, {360, 200});
    EXPECT_TRUE(ground.g > ground.r && ground.g > ground.b && ground.g > 100) << ground.g;

    // Gold sparkles rise from the top of the red block.
    glm::vec3 sparkle = Camera::main()->WorldToScreenPoint({-1.6f, 1.4f, 0.0f});
    // Sparkles move, so the test counts yellow pixels in an 80 x 80 square around the point and
    // does not sample one.
    EXPECT_GT(Count(*shot, glm::vec2(sparkle) - glm::vec2(40), {80, 80}, Yellow), 20) << "particles";

    glm::ivec4 coin = Pixel(*shot, DemoScene::kCoinCenter);
    EXPECT_TRUE(Yellow(coin)) << coin.r << "," << coin.g << "," << coin.b;
    glm::ivec4 grey = Pixel(*shot, DemoScene::kGreyCoinCenter);
    // Equal channels alone would also pass for black, so a minimum brightness is required.
    EXPECT_TRUE(std::abs(grey.r - grey.g) < 8 && std::abs(grey.g - grey.b) < 8 && grey.r > 120)
        << grey.r << "," << grey.g << "," << grey.b;

    for (glm::vec2 line : {DemoScene::kEnglishLine, DemoScene::kChineseLine, DemoScene::kThaiLine})
        EXPECT_GT(Count(*shot, line, {300, DemoScene::kLineSize.y}, Bright), 300) << "text at y " << line.y;
    // Yellow passes only where the tag was applied; a tag printed as plain text would leave the
    // line white.
    EXPECT_GT(Count(*shot, DemoScene::kEnglishLine, DemoScene::kLineSize, Yellow), 150) << "the colour-tagged word";
    EXPECT_EQ(Count(*shot, {580, 1140}, {130, 130}, Bright), 0) << "no stray text beyond the lines";

    const RenderStats& stats = runner.renderer()->stats();
    // A script without a font would show up here even if enough bright pixels were drawn.
    EXPECT_EQ(stats.missingGlyphs, 0);
    EXPECT_EQ(stats.meshInstances, 4);
    EXPECT_GT(stats.particles, 5);
    // The grey coin is drawn by the grey program, so it takes a UI call of its own.
    EXPECT_LE(stats.drawCalls, 11) << "a call per mesh kind, the blobs, the particles and a few UI batches";
    std::filesystem::remove(settings.screenshotPath);
}

TEST_F(WindowTest, AGreyImageIsGreyEvenWhenItsColourComesFromItsTint) {
    Engine engine;
    Scene& scene = DemoScene::Build(engine);
    // A white sprite tinted green, the way the UI kit colours its buttons, once normal, once grey.
    auto place = [&](const char* name, glm::vec2 corner, bool grey) {
        Node* n = scene.Find("Canvas")->AddChild(name);
        RectTransform* rt = RectTransform::Of(n);
        // Anchors and pivot at the bottom-left corner make the layout position a plain screen
        // position in this 720 x 1280 window.
        rt->SetPivot({0, 0});
        rt->SetLayout({0, 0}, {0, 0}, corner, {80, 80});
        auto* image = n->AddComponent<Image>();
        image->color = {0.33f, 0.78f, 0.29f, 1.0f};
        image->grey = grey;
    };
    place("tinted", {100, 700}, false);
    place("greyed", {300, 700}, true);
    WindowRunner runner(engine);
    auto shot = Shoot(runner, "grey");
    ASSERT_NE(shot, nullptr);
    // Each image is 80 pixels wide, so these points are 40 pixels in, at the centres.
    glm::ivec4 green = Pixel(*shot, {140, 740}), grey = Pixel(*shot, {340, 740});
    EXPECT_TRUE(green.g > green.r + 60 && green.g > green.b + 60) << green.r << "," << green.g << "," << green.b;
    EXPECT_TRUE(std::abs(grey.r - grey.g) < 8 && std::abs(grey.g - grey.b) < 8)
        << "desaturated: " << grey.r << "," << grey.g << "," << grey.b;
    // These are the usual luma weights. The tint is about (84, 199, 74), giving 25 + 117 + 8 =
    // 150; greying the white sprite before applying the tint would leave it green.
    EXPECT_NEAR(grey.g, 0.299 * green.r + 0.587 * green.g + 0.114 * green.b, 10.0) << "as bright as the colour it greys";
}

// The renderer hands a frame to the rasteriser and shows it as the next frame begins to draw, so
// the next update overlaps the rasterising; reading the frame back still gives the one just drawn.
TEST_F(WindowTest, AFrameIsShownAsTheNextBeginsAndReadsBackAsDrawn) {
    Engine engine;
    DemoScene::Build(engine);
    std::string error;
    // The window comes first because it provides the GL context the renderer needs.
    auto window = Window::Open({}, error);
    ASSERT_NE(window, nullptr) << error;
    auto renderer = Renderer::Create(engine, error);
    ASSERT_NE(renderer, nullptr) << error;
    // No WindowRunner is used here, so the engine has to be told the size before the first step.
    engine.screenWidth = window->drawableSize().x;
    engine.screenHeight = window->drawableSize().y;
    int shown = 0;
    // Counting in the presenter separates showing a frame from drawing it, which the pixels alone
    // cannot do.
    renderer->SetPresenter([&] {
        ++shown;
        window->Swap();
    });
    // A corner under the demo's translucent top bar: the camera's background shows through it.
    const glm::vec2 corner(4, kHeight - 4);
    auto redder = [&] {
        glm::ivec4 p = Pixel(renderer->ReadFrame(), corner);
        // Red is compared with blue because the bar over this corner mixes its own colour into the
        // background.
        return p.r > p.b + 5;
    };
    engine.StepFixed();
    EXPECT_EQ(shown, 0) << "drawn, not shown yet";
    // The first reading is the baseline: without it, the later one would not prove that the new
    // background caused the change.
    EXPECT_FALSE(redder());
    Camera::main()->backgroundColor = {0.9f, 0.2f, 0.1f, 1.0f};
    engine.StepFixed();
    EXPECT_EQ(shown, 1) << "the first frame is shown as the second begins";
    EXPECT_TRUE(redder()) << "a read gives the frame just drawn";
    // No further frame follows to push the second one out, so it has to be presented explicitly.
    renderer->PresentPending();
    EXPECT_EQ(shown, 2);
    renderer->PresentPending();
    EXPECT_EQ(shown, 2) << "nothing left to show";
}

// llvmpipe never joins the rasteriser threads of a context. Closing the window waits until every
// thread the driver started has ended, so none is left running into the process's exit, where the
// leak checker and static destructors would meet it half-exited.
TEST_F(WindowTest, NoThreadTheDriverStartedOutlivesTheWindow) {
    LibraryThreads driver;
    {
        Engine engine;
        DemoScene::Build(engine);
        std::string error;
        auto window = Window::Open({}, error);
        ASSERT_NE(window, nullptr) << error;
        auto renderer = Renderer::Create(engine, error);
        ASSERT_NE(renderer, nullptr) << error;
        engine.screenWidth = window->drawableSize().x;
        engine.screenHeight = window->drawableSize().y;
        renderer->SetPresenter([&] { window->Swap(); });
        for (int i = 0; i < 3; ++i) engine.StepFixed();
        renderer->PresentPending();
        driver = window->driverThreads();
        EXPECT_FALSE(driver.StillAlive().empty()) << "the software rasteriser works on threads of its own";
        renderer.reset();
        window.reset();
        EXPECT_TRUE(driver.StillAlive().empty()) << driver.StillAlive().size() << " driver threads still running";
    }
}

// Labels and bars that follow things far off screen cost nothing to draw; one that reaches in
// from beyond the edge is drawn.
TEST_F(WindowTest, UiItemsWhollyOffScreenAreLeftOutOfTheBatch) {
    auto uiVertices = [&](const std::vector<glm::vec2>& extraImages) {
        // A new engine and scene for each call, so the counts differ only by the extra images.
        Engine engine;
        Scene& scene = DemoScene::Build(engine);
        for (std::size_t i = 0; i < extraImages.size(); ++i) {
            Node* n = scene.Find("Canvas")->AddChild("Extra" + std::to_string(i));
            RectTransform* rt = RectTransform::Of(n);
            rt->SetPivot({0, 0});
            rt->SetLayout({0, 0}, {0, 0}, extraImages[i], {60, 60});
            n->AddComponent<Image>();
        }
        WindowRunner runner(engine);
        EXPECT_NE(Shoot(runner, "offscreen"), nullptr);
        return runner.renderer()->stats().uiVertices;
    };
    const int demo = uiVertices({});
    ASSERT_GT(demo, 0);
    std::vector<glm::vec2> far;
    // The first spans x -400 to -340 and the rest lie further left, all beyond the left edge.
    for (int i = 0; i < 20; ++i) far.push_back({-400.0f - 70.0f * float(i), 300.0f});
    // The lowest starts at y 1300, above the 1280-pixel screen, and the others go higher.
    for (int i = 0; i < 20; ++i) far.push_back({300.0f, 1300.0f + 70.0f * float(i)});
    EXPECT_EQ(uiVertices(far), demo) << "forty images beyond the left and top edges";
    // From x -30 to 30: half outside, so a test on its corner or centre alone would wrongly drop
    // it.
    far.push_back({-30.0f, 600.0f});
    // A quad is two triangles of three vertices, hence 6; the forty images outside still add
    // nothing.
    EXPECT_EQ(uiVertices(far), demo + 6) << "one quad that straddles the left edge";
}

bool Magenta(glm::ivec4 p) { return p.r > 200 && p.g < 60 && p.b > 200; }
bool Cyan(glm::ivec4 p) { return p.r < 60 && p.g > 200 && p.b > 200; }

TEST_F(WindowTest, ClippedContentStopsAtTheViewportEdgeToThePixel) {
    Engine engine;
    Scene& scene = DemoScene::Build(engine);
    // A viewport from (200, 400) to (500, 600); canvas units are screen pixels in this window.
    Node* viewport = scene.Find("Canvas")->AddChild("viewport");
    RectTransform* rt = RectTransform::Of(viewport);
    rt->SetPivot({0, 0});
    rt->SetLayout({0, 0}, {0, 0}, {200, 400}, {300, 200});
    viewport->AddComponent<RectMask2D>();
    auto place = [&](const char* name, glm::vec2 centre, glm::vec2 size, float degrees, glm::vec4 color) {
        Node* n = viewport->AddChild(name);
        // The pivot is left alone here, so the position given is the image's centre, counted from
        // the viewport's bottom-left corner.
        RectTransform::Of(n)->SetLayout({0, 0}, {0, 0}, centre, size);
        n->SetLocalEulerAngles({0, 0, degrees});
        n->AddComponent<Image>()->color = color;
    };
    // Out over the left and top edges, and a turned one out over the right edge.
    place("overLeftAndTop", {50, 150}, {200, 200}, 0.0f, {1, 0, 1, 1});
    place("turnedOverRight", {300, 100}, {120, 120}, 30.0f, {0, 1, 1, 1});
    WindowRunner runner(engine);
    auto shot = Shoot(runner, "clip");
    ASSERT_NE(shot, nullptr);
    // The magenta square is centred at screen (250, 550) and spans x 150 to 350 and y 450 to 650.
    // Column 200 is the first one the viewport lets through, and rows 460 to 589 lie well inside
    // both.
    EXPECT_EQ(Count(*shot, {200, 460}, {1, 130}, Magenta), 130) << "the first column inside";
    EXPECT_EQ(Count(*shot, {150, 400}, {50, 250}, Magenta), 0) << "left of the viewport";
    // The viewport ends at y 600, so row 599 must be filled and row 600 empty; an edge off by one
    // pixel fails one of the two counts.
    EXPECT_EQ(Count(*shot, {210, 599}, {130, 1}, Magenta), 130) << "the last row inside";
    EXPECT_EQ(Count(*shot, {150, 600}, {200, 50}, Magenta), 0) << "above the viewport";
    // The turned square's centre lies on the right edge at (500, 500). Along that column it
    // reaches 60 / cos 30 = 69 pixels up and down, so rows 440 to 559 are covered.
    EXPECT_EQ(Count(*shot, {499, 440}, {1, 120}, Cyan), 120) << "the last column inside";
    // Clipping by whole quads or by the turned image's own axes would leave cyan here.
    EXPECT_EQ(Count(*shot, {500, 380}, {60, 240}, Cyan), 0) << "right of the viewport";
}

TEST_F(WindowTest, PicturesRenderedFromACameraBecomeSprites) {
    Engine engine;
    Scene& scene = DemoScene::Build(engine);
    constexpr int kPictureLayer = 5;
    Node* model = scene.CreateNode("Model");
    model->SetLayer(kPictureLayer);
    // Far to the side of the demo's objects, so the main view and its pixels are not disturbed.
    model->SetLocalPosition({20.0f, 0.5f, 0.0f});
    model->AddComponent<MeshRenderer>("Demo/Box", Material("red", DemoScene::kRedBlockColor));
    Node* eye = scene.CreateNode("PictureCamera");
    eye->SetLocalPosition({20.0f, 0.5f, -3.0f});
    eye->LookAt({20.0f, 0.5f, 0.0f});
    Camera* camera = eye->AddComponent<Camera>();
    // Only this layer's bit is set, so the demo's meshes stay out of the picture.
    camera->cullingMask = 1u << kPictureLayer;
    // The picture is square, 96 x 96, so the aspect must be 1 or the box would be stretched.
    camera->SetAspect(1.0f);
    camera->SetEnabled(false);  // only for the picture, not the screen

    Node* shown = scene.Find("Canvas")->AddChild("Picture");
    RectTransform* rt = RectTransform::Of(shown);
    rt->SetPivot({0, 0});
    rt->SetLayout({0, 0}, {0, 0}, {300, 500}, {96, 96});
    // The sprite does not exist yet; it is registered under this name once the renderer is up,
    // before the first frame is drawn.
    shown->AddComponent<Image>("UI/Test/redBlock");

    WindowRunner runner(engine);
    bool rendered = false;
    auto shot = Shoot(runner, "picture", [&](Renderer& renderer) {
        // The callback runs inside Shoot, while the renderer and its GL context are alive.
        rendered = renderer.RenderToSprite(*camera, 96, 96, "UI/Test/redBlock");
    });
    ASSERT_NE(shot, nullptr);
    ASSERT_TRUE(rendered);
    auto sprite = Resources::Load<Sprite>("UI/Test/redBlock");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->nativeSize, glm::vec2(96, 96));
    auto picture = Resources::Load<Bitmap>(sprite->texture);
    ASSERT_NE(picture, nullptr);
    // The box fills the middle of the picture, while the corner shows what an untouched pixel
    // looks like.
    glm::ivec4 middle(picture->At(48, 48)), corner(picture->At(1, 1));
    EXPECT_EQ(middle.a, 255);
    EXPECT_TRUE(middle.r > 120 && middle.r > 2 * middle.g) << middle.r << "," << middle.g;
    EXPECT_EQ(corner.a, 0) << "nothing drawn there: transparent";

    // The image starts at (300, 500) and is 96 wide, so 48 further is its centre.
    glm::ivec4 onScreen = Pixel(*shot, {348, 548});
    EXPECT_TRUE(onScreen.r > 120 && onScreen.r > 2 * onScreen.g) << "the sprite drawn by the UI";
    // Resources are reached through static calls and not through the engine, so both the sprite
    // and its picture are taken out by hand to keep them from later tests.
    Resources::Unregister("UI/Test/redBlock");
    Resources::Unregister(sprite->texture);
}

TEST_F(WindowTest, CombinedMeshesDrawTheirPartsInTheirColours) {
    Engine engine;
    Scene& scene = DemoScene::Build(engine);
    constexpr int kLayer = 6;
    Node* shop = scene.CreateNode("Shop");
    shop->SetLocalPosition({-30.0f, 0.0f, 0.0f});
    auto part = [&](const char* name, float x, glm::vec4 color) {
        Node* n = shop->AddChild(name);
        n->SetLayer(kLayer);
        n->SetLocalPosition({x, 0.5f, 0.0f});
        // Each part gets a material of its own, so the colours have to survive the merge into one
        // mesh.
        n->AddComponent<MeshRenderer>("Demo/Box", Material(name, color));
    };
    part("Left", -0.5f, {0.9f, 0.1f, 0.1f, 1});
    part("Right", 0.5f, {0.1f, 0.2f, 0.9f, 1});
    shop->SetLayer(kLayer);
    auto* combiner = shop->AddComponent<MeshCombiner>();
    Node* eye = scene.CreateNode("PictureCamera");
    eye->SetLocalPosition({-30.0f, 0.5f, -4.0f});
    eye->LookAt({-30.0f, 0.5f, 0.0f});
    Camera* camera = eye->AddComponent<Camera>();
    camera->cullingMask = 1u << kLayer;
    // Matches the 128 x 64 picture below.
    camera->SetAspect(2.0f);
    camera->SetEnabled(false);

    WindowRunner runner(engine);
    Bitmap picture;
    int parts = 0;
    ASSERT_NE(Shoot(runner, "combined", [&](Renderer& renderer) {
                  // Combining comes before the picture, so what is drawn is the merged mesh and
                  // not the separate parts.
                  parts = combiner->Combine();
                  picture = renderer.RenderPicture(*camera, 128, 64);
              }),
              nullptr);
    EXPECT_EQ(parts, 2);
    // The boxes meet at x 64, so 56 and 72 are the middles of the left and the right one.
    glm::ivec4 left(picture.At(56, 32)), right(picture.At(72, 32));  // the boxes span x 48..80
    EXPECT_TRUE(left.r > 2 * left.b && left.a == 255) << left.r << "," << left.b;
    EXPECT_TRUE(right.b > 2 * right.r && right.a == 255) << right.r << "," << right.b;
}

// Pushes SDL events (and a resize) at chosen frames and records what the game sees of them.
class EventProbe : public Component {
    WM_COMPONENT(EventProbe)
public:
    // Counts updates from 1 and is the script's clock: press and key at 3, finger at 4, minimise
    // and restore at 5, resize at 6, its reading at 8, close at 9.
    int frame = 0;
    bool sawPress = false, sawEscape = false, quit = false;
    glm::vec2 pressAt{0.0f};
    // A finger after the mouse: its id and where it landed.
    int fingerId = -1;
    glm::vec2 fingerAt{0.0f};
    // Screen and canvas scale after the window was made half as big.
    glm::ivec2 resized{0};
    float resizedScale = 0.0f;
    std::vector<bool> pauses;

    void Update(float) override {
        ++frame;
        if (frame == 3) {
            Push(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 200));
            SDL_Event key{};
            key.type = SDL_KEYDOWN;
            key.key.keysym.sym = SDLK_ESCAPE;
            Push(key);
        }
        if (Input::GetMouseButtonDown(0)) {
            sawPress = true;
            pressAt = Input::mousePosition();
        }
        sawEscape = sawEscape || Input::GetKeyDown(KeyCode::Escape);
        if (frame == 4) {
            SDL_Event finger{};
            finger.type = SDL_FINGERDOWN;
            finger.tfinger.fingerId = 77;
            finger.tfinger.x = 0.25f;
            finger.tfinger.y = 0.75f;
            Push(finger);
        }
        for (int i = 0; i < Input::touchCount(); ++i)
            if (Touch t = Input::GetTouch(i); t.fingerId != 0 && t.phase == TouchPhase::Began) {
                fingerId = t.fingerId;
                fingerAt = t.position;
            }
        if (frame == 6) SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 360, 640);
        if (frame == 8) {
            resized = {Engine::Get().screenWidth, Engine::Get().screenHeight};
            resizedScale = canvas->scaleFactor();
        }
        if (frame == 5) {
            Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
            Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
        }
        if (frame == 9) {
            SDL_Event close{};
            close.type = SDL_QUIT;
            Push(close);
        }
    }
    Canvas* canvas = nullptr;
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
    void OnApplicationQuit() override { quit = true; }

private:
    static void Push(SDL_Event e) { SDL_PushEvent(&e); }
    static SDL_Event MouseButton(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
public:
    static SDL_Event WindowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }
};

TEST_F(WindowTest, EventsBecomeInputResizePauseAndQuit) {
    Engine engine;
    Scene& scene = DemoScene::Build(engine);
    EventProbe* probe = scene.CreateNode("Probe")->AddComponent<EventProbe>();
    // The canvas must be set before the run because the probe reads its scale without a null
    // check.
    probe->canvas = scene.Find("Canvas")->GetComponent<Canvas>();
    WindowRunner runner(engine);
    WindowRunSettings settings;
    settings.frameCap = 0;
    WindowRunResult run = runner.Run(settings);
    EXPECT_EQ(run.exitCode, 0) << run.error;
    EXPECT_TRUE(probe->sawPress);
    // A click 200 points below the top is at y 1280 - 200 = 1080 on the screen.
    EXPECT_EQ(probe->pressAt, glm::vec2(100, kHeight - 200)) << "top-left window points, bottom-left screen pixels";
    EXPECT_TRUE(probe->sawEscape);
    // SDL's own id was 77; the game sees small pointer numbers instead.
    EXPECT_EQ(probe->fingerId, 1) << "the first finger is pointer 1; the mouse is 0";
    // 0.75 from the top is 0.25 from the bottom, so the finger lands at (180, 320).
    EXPECT_EQ(probe->fingerAt, glm::vec2(0.25f * kWidth, 0.25f * kHeight));
    EXPECT_EQ(probe->resized, glm::ivec2(360, 640));
    EXPECT_FLOAT_EQ(probe->resizedScale, 0.5f) << "the 720 x 1280 canvas scales with the window";
    EXPECT_EQ(probe->pauses, (std::vector<bool>{true, false}));
    EXPECT_TRUE(probe->quit) << "closing the window runs the quit handlers";
    EXPECT_TRUE(engine.quitRequested());
    // The frame that pushed the close event is the last one to update.
    EXPECT_EQ(probe->frame, 9);
}

// Minimises the window for a few frames, then restores it and closes it, noting each frame's step
// and how many frames the renderer had drawn by then.
class UnseenProbe : public Component {
    WM_COMPONENT(UnseenProbe)
public:
    static constexpr int kMinimisedAt = 3, kUnseenFrames = 4;
    const WindowRunner* runner = nullptr;
    int frame = 0;
    std::vector<float> unseenSteps;
    long long drawnAtMinimise = -1, drawnBeforeRestore = -1;
    std::vector<bool> pauses;

    void Update(float) override {
        ++frame;
        const long long drawn = runner->renderer()->framesDrawn();
        if (frame == kMinimisedAt) {
            SDL_Event e = EventProbe::WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
            SDL_PushEvent(&e);
        } else if (frame == kMinimisedAt + 1) {
            drawnAtMinimise = drawn;
        }
        if (frame > kMinimisedAt && frame <= kMinimisedAt + kUnseenFrames)
            unseenSteps.push_back(Engine::Get().time.unscaledDeltaTime);
        if (frame == kMinimisedAt + kUnseenFrames) {
            drawnBeforeRestore = drawn;
            SDL_Event e = EventProbe::WindowEvent(SDL_WINDOWEVENT_RESTORED);
            SDL_PushEvent(&e);
        }
        if (frame == kMinimisedAt + kUnseenFrames + 3) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    }
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

TEST_F(WindowTest, AMinimisedWindowStepsTheGameAFewTimesASecondAndDrawsNothing) {
    Engine engine;
    Scene& scene = DemoScene::Build(engine);
    WindowRunner runner(engine);
    UnseenProbe* probe = scene.CreateNode("Probe")->AddComponent<UnseenProbe>();
    probe->runner = &runner;
    WindowRunSettings settings;
    settings.frameCap = 0;
    settings.unseenRate = 10;
    WindowRunResult run = runner.Run(settings);
    EXPECT_EQ(run.exitCode, 0) << run.error;
    ASSERT_EQ(probe->unseenSteps.size(), std::size_t(UnseenProbe::kUnseenFrames));
    for (float step : probe->unseenSteps) EXPECT_GE(step, 0.1f - 1e-4f) << "the real time of a step at 10 a second";
    EXPECT_EQ(probe->drawnBeforeRestore, probe->drawnAtMinimise) << "nothing drawn while minimised";
    EXPECT_GT(runner.renderer()->framesDrawn(), probe->drawnBeforeRestore) << "restored, it draws again";
    EXPECT_TRUE(probe->pauses.empty()) << "minimised is not a pause: the street goes on";
}

// A frame that would look like the one on screen is neither drawn nor shown: a still scene is
// drawn once; then a changed text, a moved block, a new tint of the sun and a restarted sparkle
// each draw again, and only once.
TEST_F(WindowTest, AStillFrameIsDrawnOnceAndAgainOnlyWhenSomethingInItChanges) {
    Engine engine;
    Scene& scene = DemoScene::Build(engine);
    scene.Find("Sparkle")->SetActive(false);
    Text* english = scene.Find("Canvas/English")->GetComponent<Text>();
    Node* block = scene.Find("RedBlock");
    Light* sun = scene.Find("Sun")->GetComponent<Light>();
    WindowRunner runner(engine);
    WindowRunSettings settings;
    // Each change is made before the frame of its number; what each frame drew is noted after it.
    const std::vector<std::function<void()>> changes = {
        {}, {}, {}, [&] { english->SetText("Hello again"); }, {}, [&] { block->SetLocalPosition({-1.5f, 0.5f, 0.0f}); },
        {}, [&] { sun->color = {1.0f, 0.5f, 0.5f}; }, {}, [&] {
            scene.Find("Sparkle")->GetComponent<ParticleEmitter>()->rateOverTime = 600.0f;  // some every frame
            scene.Find("Sparkle")->SetActive(true);
        }, {}};
    std::vector<long long> drawn;
    std::size_t frame = 0;
    settings.beforeFrame = [&] {
        if (frame > 0) drawn.push_back(runner.renderer()->framesDrawn());
        if (frame == changes.size()) return NextFrame::Stop;
        if (changes[frame]) changes[frame]();
        ++frame;
        return NextFrame::Fixed;
    };
    WindowRunResult run = runner.Run(settings);
    EXPECT_EQ(run.exitCode, 0) << run.error;
    // Frame 0 draws; 1 and 2 are still; the text, the block and the sun draw one frame each; a
    // sparkle, once playing, moves every frame.
    EXPECT_EQ(drawn, (std::vector<long long>{1, 1, 1, 2, 2, 3, 3, 4, 4, 5, 6}));
    EXPECT_EQ(runner.renderer()->stillFrames(), 5);
}

// What a player from outside posts to the window comes back as input in the very frame it was
// posted for, at the same screen point; its frames are fixed steps; SaveFrame draws what is there.
TEST_F(WindowTest, APlayerFromOutsidePostsThroughTheWindowAndStepsFixedFrames) {
    Engine engine;
    DemoScene::Build(engine);
    WindowRunner runner(engine);
    WindowRunSettings settings;
    const glm::vec2 click{123.0f, 456.0f}, finger{200.0f, 300.0f};
    const std::string shot = ShotPath("posted");
    std::string error;
    int asked = 0;
    bool pressed = false, released = false, keyDown = false, keyUp = false, saved = false;
    glm::vec2 pressedAt{0.0f}, fingerAt{0.0f};
    int fingers = 0;
    std::vector<float> steps;
    // Runs before each frame and answers how to go on. Input posted here belongs to the frame
    // about to run, so its effect is read at the next call.
    settings.beforeFrame = [&] {
        Window* window = runner.window();
        // On the first call no frame has run yet, so there is no step to record.
        if (asked > 0) steps.push_back(engine.time.unscaledDeltaTime);
        // Each answer reads the frame before: what the posting before it brought.
        switch (asked++) {
            case 0:
                window->PointerDown(click);
                // Press and release are posted before the same frame, yet must not cancel out: the
                // press shows in that frame and the release in the one after it.
                window->PointerUp(click);
                break;
            case 1:
                pressed = Input::GetMouseButtonDown(0);
                pressedAt = Input::mousePosition();
                break;
            case 2:
                released = Input::GetMouseButtonUp(0);
                // Pointer 1 is a finger; it has to be lifted with the same number.
                window->PointerDown(finger, 1);
                break;
            case 3:
                fingers = Input::touchCount();
                // Guarded so that a missing touch fails the checks after the run and does not read
                // an entry that isn't there.
                if (fingers > 0) fingerAt = Input::GetTouch(0).position;
                window->PointerUp(finger, 1);
                window->KeyDown(KeyCode::Escape);
                break;
            case 4:
                keyDown = Input::GetKeyDown(KeyCode::Escape);
                window->KeyUp(KeyCode::Escape);
                break;
            case 5:
                keyUp = Input::GetKeyUp(KeyCode::Escape);
                // Called between frames, while the window is still open.
                saved = runner.SaveFrame(shot, error);
                break;
            default: return NextFrame::Stop;
        }
        return NextFrame::Fixed;
    };
    WindowRunResult run = runner.Run(settings);
    ASSERT_EQ(run.exitCode, 0) << run.error;
    // Calls 0 to 5 each ask for a frame and the seventh stops, so six frames run.
    EXPECT_EQ(run.frames, 6);
    EXPECT_TRUE(pressed);
    EXPECT_EQ(pressedAt, click) << "screen pixels to window points and back";
    EXPECT_TRUE(released);
    EXPECT_EQ(fingers, 1);
    // A small tolerance, because finger positions travel as fractions of the window and are scaled
    // back.
    EXPECT_NEAR(fingerAt.x, finger.x, 0.01f);
    EXPECT_NEAR(fingerAt.y, finger.y, 0.01f);
    EXPECT_TRUE(keyDown);
    EXPECT_TRUE(keyUp);
    // However long a frame really took, the game must see exactly the fixed step.
    for (float step : steps) EXPECT_EQ(step, engine.time.fixedStep());
    ASSERT_TRUE(saved) << error;
    auto picture = Bitmap::LoadPng(shot);
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(Yellow(Pixel(*picture, DemoScene::kCoinCenter))) << "the demo's coin, drawn again for the picture";
    std::filesystem::remove(shot);

    // A runner that was never run has no window, so saving must fail with a message.
    WindowRunner unopened(engine);
    EXPECT_FALSE(unopened.SaveFrame(shot, error));
    EXPECT_NE(error.find("no window"), std::string::npos) << error;
}

TEST_F(WindowTest, WithoutADisplayTheRunnerSaysSoInOneLine) {
    // SDL finds the X server through this variable; without it no window can be opened.
    unsetenv("DISPLAY");
    Engine engine;
    WindowRunResult run = WindowRunner(engine).Run({});
    EXPECT_EQ(run.exitCode, 1);
    // The message has to point the user to the option that needs no display.
    EXPECT_NE(run.error.find("--headless"), std::string::npos) << run.error;
    EXPECT_EQ(run.error.find('\n'), std::string::npos);
}

}  // namespace
}  // namespace wm
