// Pictures of models in the window: the real game under a private Xvfb opens its build screen,
// whose shop pictures the picture studio renders a few a frame: lit shops over a transparent
// background that differ by kind. With WM_DOCS_DIR set it also saves a contact sheet of the
// pictures and a close view of the street's walkers there.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "config/ProtobufMsg.h"
#include "engine/app/WindowRunner.h"
#include "engine/core/Engine.h"
#include "engine/render/Bitmap.h"
#include "engine/render/PictureStudio.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/StreamingAssets.h"
#include "engine/store/LogCapture.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SavedState.h"
#include "engine/store/TempFolder.h"
#include "engine/world/Camera.h"
#include "fixtures/WindowSuite.h"
#include "player/GameData.h"
#include "player/MoneySource.h"
#include "scene/GameScenes.h"
#include "scene/MainScene.h"
#include "scene/PictureCatalog.h"
#include "scene/StreetLayout.h"
#include "street/PeopleController.h"
#include "street/PlanMgr.h"
#include "ui/UIBuild.h"
#include "ui/UIRoot.h"

namespace wm::test {
namespace {

// Opens the build screen once the street is up, and watches how many pictures each frame renders.
class BuildScreenWatcher : public EngineSystem {
public:
    explicit BuildScreenWatcher(WindowRunner& runner) : runner_(runner) {}
    void BeforeUpdate(Engine& engine) override {
        const bool street = engine.activeScene() && engine.activeScene()->name() == MainScene::kName;
        // The count moves only while the main scene is active, and the screen is opened on exactly
        // the third such frame. If UIRoot or PlanMgr were not there by then, the count would pass
        // 3 and the screen would stay closed.
        if (street && ++streetFrames == 3 && UIRoot::Instance && UIRoot::Instance->uiBuild && PlanMgr::Instance) {
            // Enough gold that the first kinds show lit, the rest in grey.
            GameData::Instance->SaveMoney(Gold, 1000000, MoneySource::Developer);
            UIRoot::Instance->uiBuild->Init(PlanMgr::Instance->grounds[0].Get());
        }
    }
    void Render(Engine&) override {
        // The studio renders at the end of each frame's update, before any system draws.
        if (PictureStudio* studio = runner_.pictures()) {
            // The studio keeps a running total, so a frame's share is the difference from the last
            // call: totals of 2, 5 and 6 mean 2, 3 and 1 pictures, and the most is 3.
            mostInOneFrame = std::max(mostInOneFrame, studio->renderedCount() - lastCount_);
            lastCount_ = studio->renderedCount();
        }
    }
    int streetFrames = 0;
    int mostInOneFrame = 0;

private:
    // Only borrowed, so the runner must outlive the watcher; the test declares it first.
    WindowRunner& runner_;
    int lastCount_ = 0;
};

// Prepares the saved player and starts the game, but leaves the running to each test, which makes
// its own WindowRunner. Pictures are read back through Resources after the run, while the engine
// is still alive.
class PicturesWindowTest : public test::WindowSuite {
protected:
    PicturesWindowTest() {
        StreamingAssets::SetFolder(WM_ASSETS_DIR);
        store->Attach(engine);
    }
    void SetUp() override {
        WindowSuite::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be
        // checked here before going on.
        if (HasFatalFailure()) return;
        // These keys are written before StartGame, so the main scene finds them when it loads.
        PlayerPrefs::SetInt("FirstGame", 1);
        PlayerPrefs::SetInt("GameGuide", 1);
        PlayerPrefs::SetInt("groundKey0groundState", 2);
        RegisterGameScenes(engine);
        StartGame(engine);
    }
    // Takes two lookups: the sprite by its path, then the bitmap by the texture name the sprite
    // holds. The result is null if either is not found, so callers check it.
    static std::shared_ptr<const Bitmap> PixelsOf(const std::string& sprite) {
        auto s = Resources::Load<Sprite>(sprite);
        return s ? Resources::Load<Bitmap>(s->texture) : nullptr;
    }
    // Counts the pixels with alpha above 250 in a square whose corner is (x0, y0). The square must
    // lie inside the bitmap; with size 10 the count is at most 100.
    static int Opaque(const Bitmap& b, int x0, int y0, int size) {
        int n = 0;
        for (int y = y0; y < y0 + size; ++y)
            for (int x = x0; x < x0 + size; ++x) n += b.At(x, y).a > 250 ? 1 : 0;
        return n;
    }
    // The process id keeps test processes running side by side from writing to the same file. The
    // caller removes the file.
    std::string ShotPath(const char* name) const {
        return (std::filesystem::temp_directory_path() /
                (std::string("wm_pictures_") + name + "_" + std::to_string(getpid()) + ".png")).string();
    }

    // Customers of eight roles a little way down the street from its entry, and a camera that
    // keeps them in view from their side instead of the street's own.
    void StageWalkers() {
        PlanMgr& plan = *PlanMgr::Instance;
        const auto& line = StreetLayout::WalkLine();
        // The line is flat, with its y standing for the world's z. Side is dir turned by a
        // quarter: (1, 0) gives (0, 1).
        const glm::vec2 dir = glm::normalize(line[1] - line[0]), side(-dir.y, dir.x);
        const glm::vec2 start = line[0] + dir * 2.0f;
        // The loop starts at 1, so a limit of 9 gives roles 1 to 8, or fewer if the table is
        // shorter.
        const int roles = std::min(9, ProtobufMsg::Instance->person.items_size());
        for (int r = 1; r < roles; ++r) {
            // Staggers them in two files 0.6 apart: role 1 stands 0.5 past the start and 0.3 to
            // one side, role 2 stands 1.0 past it and 0.3 to the other.
            const glm::vec2 at = start + dir * (0.5f * float(r)) + side * (r % 2 ? 0.3f : -0.3f);
            if (PeopleController* p = plan.GeneratePerson(r, glm::vec3(at.x, 0.0f, at.y), false))
                staged_.emplace_back(p->node());
        }
        // The street's own camera is switched off so that the close one gives the view.
        if (Camera* street = Camera::main()) street->SetEnabled(false);
        eye_ = engine.activeScene()->CreateNode("closeCamera");
        auto* camera = eye_->AddComponent<Camera>();
        camera->fieldOfView = 32.0f;
        camera->backgroundColor = {0.55f, 0.75f, 0.4f, 1.0f};
    }
    // Runs every frame and aims at the average place of the walkers that still exist. It does
    // nothing before StageWalkers has made the camera, or once no walker is left, which also
    // avoids dividing by zero.
    void FollowWalkers() {
        glm::vec3 mid(0.0f), heading(0.0f);
        int n = 0;
        for (const Ref<Node>& w : staged_)
            if (Node* node = w.Get()) {
                mid += node->position();
                heading += node->forward();
                ++n;
            }
        if (!eye_ || n == 0) return;
        mid /= float(n);
        // Only the direction of the summed headings matters, so the sum is not divided. Up crossed
        // with the heading points level to one side: walkers heading along +z are seen from +x.
        const glm::vec3 side = glm::normalize(glm::cross(glm::vec3(0, 1, 0), heading));
        eye_->SetPosition(mid + side * 10.0f + glm::vec3(0.0f, 4.0f, 0.0f));
        eye_->LookAt(mid + glm::vec3(0.0f, 0.4f, 0.0f));
    }
    // Held as Refs because a walker may be removed during the run; Get then gives null and the
    // walker is skipped.
    std::vector<Ref<Node>> staged_;
    // Null until StageWalkers runs. The node belongs to the scene and is not deleted here.
    Node* eye_ = nullptr;

    // Every shop kind in its reform models and its grey outline, a row each, then the figures.
    static void SaveContactSheet(const std::string& path) {
        const ProtobufMsg& tables = *ProtobufMsg::Instance;
        const PlanMgr& plan = *PlanMgr::Instance;
        std::vector<std::vector<std::string>> rows;
        for (int kind = 0; kind < tables.house.items_size(); ++kind) {
            std::vector<std::string> row;
            int last = -1;
            for (int m : plan.reform[std::size_t(kind)])
                if (m != last) row.push_back(PictureCatalog::ShopPicture(kind, last = m));
            row.push_back(PictureCatalog::GreyPicture(kind));
            rows.push_back(row);
        }
        // Figures go ten to a row, the width of the sheet: 23 roles make rows of 10, 10 and 3.
        for (int r = 0; r < tables.person.items_size(); r += 10) {
            std::vector<std::string> row;
            for (int i = r; i < std::min(r + 10, tables.person.items_size()); ++i) row.push_back(PictureCatalog::RolePicture(i));
            rows.push_back(row);
        }
        constexpr int kCell = 150;
        Bitmap sheet(kCell * 10, kCell * int(rows.size()), {236, 240, 230, 255});
        for (std::size_t j = 0; j < rows.size(); ++j)
            for (std::size_t i = 0; i < rows[j].size(); ++i) {
                auto p = PixelsOf(rows[j][i]);
                // A picture that is not found leaves its cell in the sheet's background colour.
                if (!p) continue;
                // The smaller ratio keeps the proportions. A 300 by 300 picture gets a scale of
                // 0.5, so pixel (10, 20) of the cell reads pixel (20, 40) of the picture.
                const float scale = std::min(float(kCell) / float(p->width()), float(kCell) / float(p->height()));
                for (int y = 0; y < kCell; ++y)
                    for (int x = 0; x < kCell; ++x) {
                        const glm::vec4 c(p->At(int(float(x) / scale), int(float(y) / scale)));
                        const int sx = int(i) * kCell + x, sy = int(j) * kCell + y;
                        const glm::vec4 under(sheet.At(sx, sy));
                        // Blends by the picture's alpha: 0 leaves the sheet's colour, 1 replaces
                        // it, and the pixel written is opaque either way.
                        const float a = c.a / 255.0f;
                        sheet.Set(sx, sy, glm::u8vec4(glm::vec4(glm::vec3(c) * a + glm::vec3(under) * (1.0f - a), 255.0f)));
                    }
            }
        sheet.SavePng(path);
    }

    LogCapture log;
    TempFolder folder;
    Engine engine;
    std::unique_ptr<SavedState> store = std::make_unique<SavedState>(folder.File("save.db"));
};

TEST_F(PicturesWindowTest, TheBuildScreenRendersItsPicturesAFewAFrame) {
    WindowRunner runner(engine);
    BuildScreenWatcher watcher(runner);
    engine.AddSystem(&watcher);
    WindowRunSettings settings;
    settings.screenshotPath = ShotPath("build");
    settings.screenshotAt = 4.0;
    WindowRunResult run = runner.Run(settings);
    // The engine holds a pointer to a local object, so it is taken out before the asserts, which
    // can leave the test early.
    engine.RemoveSystem(&watcher);
    ASSERT_EQ(run.exitCode, 0) << run.error << log.Dump();
    ASSERT_GT(watcher.streetFrames, 30) << "the street ran for a while with the screen open";
    ASSERT_NE(runner.pictures(), nullptr);
    EXPECT_GE(runner.pictures()->renderedCount(), ProtobufMsg::Instance->house.items_size())
        << "one picture a cell of the build list";
    EXPECT_LE(watcher.mostInOneFrame, PictureStudio::kPerFrame);
    // Without this, a run that rendered nothing would pass the limit above.
    EXPECT_GT(watcher.mostInOneFrame, 0);

    const PlanMgr& plan = *PlanMgr::Instance;
    const std::string first = PictureCatalog::ShopPicture(0, plan.reform[0][0]);
    const std::string second = PictureCatalog::ShopPicture(1, plan.reform[1][0]);
    auto a = PixelsOf(first), b = PixelsOf(second);
    ASSERT_TRUE(a && b);
    ASSERT_GT(a->width(), 1) << first << " was drawn, so it was rendered";
    ASSERT_EQ(a->width(), b->width());
    const int w = a->width(), h = a->height();
    // More than half of the 100 pixels around the centre must be opaque.
    EXPECT_GT(Opaque(*a, w / 2 - 5, h / 2 - 5, 10), 50) << "the shop fills the middle";
    EXPECT_EQ(a->At(1, 1).a, 0) << "the background is transparent";
    EXPECT_EQ(a->At(w - 2, 1).a, 0);
    // Soft contact shadow: partly covered pixels below the model.
    int soft = 0, differ = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const auto p = a->At(x, y), q = b->At(x, y);
            soft += p.a > 10 && p.a < 200 ? 1 : 0;
            // The distance covers all four channels, alpha included: a difference of 45 in two
            // channels gives about 64 and counts, while 40 in two gives about 57 and does not.
            differ += glm::length(glm::vec4(p) - glm::vec4(q)) > 60.0f ? 1 : 0;
        }
    // Both limits grow with the picture: at 256 by 256, more than 256 soft pixels and more than
    // 3276 differing ones.
    EXPECT_GT(soft, w);
    EXPECT_GT(differ, w * h / 20) << "another kind is another picture";
    auto grey = PixelsOf(PictureCatalog::GreyPicture(ProtobufMsg::Instance->house.items_size() - 1));
    ASSERT_TRUE(grey);
    EXPECT_GT(grey->width(), 1) << "the last kind is out of reach: its grey outline was drawn";
    // The copy is made before the temporary screenshot is removed below.
    if (const char* docs = std::getenv("WM_DOCS_DIR"))
        std::filesystem::copy_file(settings.screenshotPath, std::string(docs) + "/build.png",
                                   std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove(settings.screenshotPath);
}

TEST_F(PicturesWindowTest, ShopsOfTwoKindsAndAFigureDiffer) {
    WindowRunner runner(engine);
    WindowRunSettings settings;
    settings.screenshotPath = ShotPath("kinds");
    settings.screenshotAt = 2.5;
    const char* docs = std::getenv("WM_DOCS_DIR");
    int rendered = 0;
    struct Shooter : EngineSystem {
        std::function<void()> once, every;
        void Render(Engine& e) override {
            // Runs before once, so the camera starts following on the frame after the walkers are
            // staged.
            if (every) every();
            // The exchange empties once before the call, so it runs on the first frame of the main
            // scene and not again.
            if (once && e.activeScene() && e.activeScene()->name() == MainScene::kName) std::exchange(once, nullptr)();
        }
    } shooter;
    shooter.once = [&] {
        for (const std::string& p : {PictureCatalog::ShopPicture(2, 3), PictureCatalog::ShopPicture(5, 3),
                                     PictureCatalog::RolePicture(3)})
            rendered += runner.pictures()->RenderNow(p) ? 1 : 0;
        if (docs) {
            // The contact sheet needs the whole catalogue, not just the three pictures compared
            // below.
            for (const std::string& p : PictureCatalog::Paths(*ProtobufMsg::Instance)) runner.pictures()->RenderNow(p);
        }
    };
    engine.AddSystem(&shooter);
    if (docs) {
        // For the documentation, a close look at a group of customers mid-stride.
        settings.screenshotAt = 3.6;
        settings.screenshotPath = std::string(docs) + "/walkers.png";
        // The capture copies the earlier function before the assignment replaces it, so the
        // pictures are still rendered first.
        shooter.once = [&, pictures = shooter.once] {
            pictures();
            StageWalkers();
        };
        shooter.every = [&] { FollowWalkers(); };
    }
    WindowRunResult run = runner.Run(settings);
    engine.RemoveSystem(&shooter);
    ASSERT_EQ(run.exitCode, 0) << run.error;
    // This also fails if the main scene never became active, as once would then not have run.
    ASSERT_EQ(rendered, 3);
    auto a = PixelsOf(PictureCatalog::ShopPicture(2, 3)), b = PixelsOf(PictureCatalog::ShopPicture(5, 3));
    auto figure = PixelsOf(PictureCatalog::RolePicture(3));
    ASSERT_TRUE(a && b && figure);
    int differ = 0;
    for (int y = 0; y < a->height(); ++y)
        for (int x = 0; x < a->width(); ++x) differ += glm::length(glm::vec4(a->At(x, y)) - glm::vec4(b->At(x, y))) > 60.0f;
    EXPECT_GT(differ, a->width() * a->height() / 10);
    EXPECT_GT(Opaque(*figure, figure->width() / 2 - 5, figure->height() / 2 - 5, 10), 50);
    EXPECT_EQ(figure->At(1, 1).a, 0);
    // With a documentation folder set, the screenshot is itself one of the wanted pictures and is
    // kept.
    if (!docs) std::filesystem::remove(settings.screenshotPath);
    if (docs) SaveContactSheet(std::string(docs) + "/pictures.png");
}

}  // namespace
}  // namespace wm::test
