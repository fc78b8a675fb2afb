// Every UI picture the game can ask for resolves to a painted sprite: the main scene is built on
// the shipped data, every screen is opened in turn, and any miss under "UI/" fails, except the
// pictures rendered from the 3D models ("UI/Hourse/", "UI/HourseGray/", "UI/Role/"), which come
// from the models' own renderer. Also the sprite names screens keep in fields, the names built
// from table values, and the atlas layout the sprites point into.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/ProtobufMsg.h"
#include "core/StartupFailure.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/render/Bitmap.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/StreamingAssets.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SavedState.h"
#include "engine/store/TempFolder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "locale/LanguageMgr.h"
#include "scene/GameScenes.h"
#include "scene/MainScene.h"
#include "scene/art/IconArt.h"
#include "ui/UILandLocked.h"
#include "ui/UIMain.h"
#include "ui/UIRoot.h"
#include "ui/UIShop2.h"
#include "ui/UIUnlock.h"
#include "fixtures/MainSceneStart.h"

namespace wm::test {
namespace {

bool FromModels(std::string_view path) {
    for (std::string_view prefix : {"UI/Hourse/", "UI/HourseGray/", "UI/Role/"})
        if (path.substr(0, prefix.size()) == prefix) return true;
    return false;
}

struct UISprites : ::testing::Test {
    TempFolder folder;
    Engine engine;
    SavedState save{folder.File("save.db")};
    AudioSystem audio{engine, std::make_unique<NullAudioDevice>()};
    std::set<std::string> misses;

    UISprites() {
        StartupFailure::Clear();
        Resources::Clear();
        Resources::SetMissListener([this](std::string_view path, std::string_view) {
            if (path.substr(0, 3) == "UI/" && !FromModels(path)) misses.emplace(path);
        });
        StreamingAssets::SetFolder(WM_ASSETS_DIR);
        LanguageMgr::SetOverride("en");
        save.Attach(engine);
        PlayerPrefs::SetInt("GameGuide", 1);
        StartMainScene(engine, 1, 200);
    }
    ~UISprites() override {
        if (engine.activeScene()) engine.activeScene()->Unload();
        save.Detach();
        LanguageMgr::ClearOverride();
        Resources::SetMissListener(nullptr);
        Resources::Clear();
    }

    // Every sprite an image of the scene names, shown or not, must be a painted Sprite.
    void ExpectImagesResolve(const std::string& when) {
        std::vector<Image*> images;
        engine.activeScene()->root().GetComponentsInChildren<Image>(images, true);
        ASSERT_FALSE(images.empty());
        for (Image* image : images) {
            if (image->sprite.substr(0, 3) != "UI/" || FromModels(image->sprite)) continue;
            EXPECT_NE(Resources::Load<Sprite>(image->sprite), nullptr) << image->sprite << " " << when;
        }
    }
    void ExpectSprite(const std::string& path) { EXPECT_NE(Resources::Load<Sprite>(path), nullptr) << path; }
};

TEST_F(UISprites, EveryScreenOpensWithoutAMissingPicture) {
    ASSERT_FALSE(StartupFailure::failed()) << StartupFailure::line();
    UIRoot* root = UIRoot::Instance;
    ASSERT_NE(root, nullptr);
    ExpectImagesResolve("after start-up");
    std::vector<UIBase*> screens;
    root->node()->GetComponentsInChildren<UIBase>(screens, true);
    ASSERT_GT(screens.size(), 20u);
    for (UIBase* screen : screens) {
        const std::string name = screen->node()->name();
        root->Open(screen);
        for (int i = 0; i < 3; ++i) engine.StepFixed();
        ExpectImagesResolve("with " + name + " open");
        root->Close(screen);
        engine.StepFixed();
    }
    EXPECT_TRUE(misses.empty()) << "first miss: " << (misses.empty() ? std::string() : *misses.begin());
}

TEST_F(UISprites, SpriteNamesTheScreensKeepResolve) {
    UIRoot* root = UIRoot::Instance;
    ASSERT_TRUE(root && root->uiMain && root->uiShop2 && root->uiLandLock && root->uiUnlock);
    std::vector<std::string> names = root->uiMain->scenes;
    names.insert(names.end(), root->uiMain->coinSpr.begin(), root->uiMain->coinSpr.end());
    names.insert(names.end(), root->uiLandLock->coins.begin(), root->uiLandLock->coins.end());
    for (const std::string* s : {&root->uiShop2->yellow, &root->uiShop2->yellowGray, &root->uiUnlock->gold,
                                 &root->uiUnlock->smile, &root->uiUnlock->diamond})
        names.push_back(*s);
    EXPECT_GE(names.size(), 3u + 3u + 3u + 5u);
    for (const std::string& name : names) ExpectSprite(name);
    // The move switch shows one arrow while moving and the other when not.
    for (bool moving : {true, false}) ExpectSprite(moving ? "UI/Icon/jiantou0" : "UI/Icon/jiantou1");
    EXPECT_TRUE(misses.empty());
}

TEST_F(UISprites, PicturesNamedFromTableValuesResolve) {
    const ProtobufMsg* tables = ProtobufMsg::Instance;
    ASSERT_NE(tables, nullptr);
    ASSERT_GT(tables->guide.items_size(), 0);
    for (const auto& row : tables->guide.items()) ExpectSprite("UI/Icon/" + row.face());
    ASSERT_GT(tables->achieve.items_size(), 0);
    ExpectSprite("UI/achievement/8");  // the first row's fixed picture
    for (const auto& row : tables->achieve.items()) ExpectSprite("UI/achievement/" + std::to_string(row.icon()));
    // The visiting star is drawn uniformly from 21 pictures, each with its line of the table.
    constexpr int kStarPictures = 21;
    ASSERT_GE(tables->superstar.items_size(), kStarPictures);
    for (int i = 0; i < kStarPictures; ++i) ExpectSprite("UI/superstar/" + std::to_string(i));
    EXPECT_TRUE(misses.empty());
}

TEST_F(UISprites, NativeSizesComeFromTheSprites) {
    ASSERT_NE(UIRoot::Instance, nullptr);
    Node* n = engine.activeScene()->CreateNode("probe");
    auto* image = n->AddComponent<Image>("UI/Icon/gold");
    EXPECT_TRUE(image->HasNativeSize());
    image->SetNativeSize();
    auto sprite = Resources::Load<Sprite>("UI/Icon/gold");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(image->rectTransform()->rect().width, sprite->nativeSize.x);
    EXPECT_EQ(image->rectTransform()->rect().height, sprite->nativeSize.y);
}

TEST(IconAtlas, SpritesLieInsideTheirPagesWithoutOverlapAndKitBordersAreSet) {
    Resources::Clear();
    IconArt::RegisterSprites();
    std::vector<std::shared_ptr<const Sprite>> sprites;
    for (const IconPicture& picture : IconArt::Pictures()) {
        auto sprite = Resources::Load<Sprite>(picture.path);
        ASSERT_NE(sprite, nullptr) << picture.path;
        EXPECT_GE(sprite->rect.x, float(IconArt::kPadding));
        EXPECT_GE(sprite->rect.y, float(IconArt::kPadding));
        EXPECT_LE(sprite->rect.x + sprite->rect.z, float(IconArt::kPageSize - IconArt::kPadding)) << picture.path;
        EXPECT_LE(sprite->rect.y + sprite->rect.w, float(IconArt::kPageSize - IconArt::kPadding)) << picture.path;
        for (const auto& other : sprites) {
            if (other->texture != sprite->texture) continue;
            bool apart = sprite->rect.x + sprite->rect.z + 2 * IconArt::kPadding <= other->rect.x ||
                         other->rect.x + other->rect.z + 2 * IconArt::kPadding <= sprite->rect.x ||
                         sprite->rect.y + sprite->rect.w + 2 * IconArt::kPadding <= other->rect.y ||
                         other->rect.y + other->rect.w + 2 * IconArt::kPadding <= sprite->rect.y;
            EXPECT_TRUE(apart) << picture.path << " overlaps " << other->name;
        }
        sprites.push_back(sprite);
    }
    EXPECT_EQ(Resources::Load<Sprite>("UI/Kit/panel")->border, glm::vec4(32.0f));
    EXPECT_EQ(Resources::Load<Sprite>("UI/Kit/pill")->border, glm::vec4(31, 0, 31, 0));
    EXPECT_EQ(Resources::Load<Sprite>("UI/Kit/ribbon")->rect.z, 256.0f);
    Resources::Clear();
}

// The kit's white shapes: a tintable panel is opaque white inside and clear in its cut corners,
// a pill is clear outside its caps, the gradient runs from opaque to clear.
TEST(IconAtlas, KitShapesArePaintedWhereTheirSpritesPoint) {
    Resources::Clear();
    IconArt::RegisterSprites();
    auto pixelOf = [](const std::string& path, glm::vec2 at, const std::vector<Bitmap>& pages) {
        auto sprite = Resources::Load<Sprite>(path);
        int page = std::stoi(sprite->texture.substr(IconArt::PageKey(0).size() - 1));
        return pages[std::size_t(page)].At(int(sprite->rect.x + at.x), int(sprite->rect.y + at.y));
    };
    // Painted side by side on three workers, the pages are the same as painted one by one.
    std::vector<Bitmap> pages = IconArt::PaintAllPages(3);
    ASSERT_EQ(int(pages.size()), IconArt::pageCount());
    EXPECT_EQ(pages[0].pixels(), IconArt::PaintPage(0).pixels());
    EXPECT_EQ(pixelOf("UI/Kit/panel", {64, 64}, pages), glm::u8vec4(255));
    EXPECT_EQ(pixelOf("UI/Kit/panel", {1, 1}, pages).a, 0);
    EXPECT_EQ(pixelOf("UI/Kit/pill", {64, 32}, pages).a, 255);
    EXPECT_EQ(pixelOf("UI/Kit/pill", {2, 2}, pages).a, 0);
    EXPECT_GT(pixelOf("UI/Kit/gradient", {2, 1}, pages).a, 245);
    EXPECT_LT(pixelOf("UI/Kit/gradient", {2, 62}, pages).a, 10);
    // The button's lip is darker than its face and its top edge lighter; the icons are full colour.
    EXPECT_LT(pixelOf("UI/Kit/button", {64, 120}, pages).r, pixelOf("UI/Kit/button", {64, 64}, pages).r);
    EXPECT_GT(pixelOf("UI/Kit/button", {64, 0}, pages).r, pixelOf("UI/Kit/button", {64, 64}, pages).r);
    glm::u8vec4 gold = pixelOf("UI/Icon/gold", {48, 46}, pages);
    EXPECT_EQ(gold.a, 255);
    EXPECT_GT(gold.r, gold.b + 60);
    Resources::Clear();
}

}  // namespace
}  // namespace wm::test
