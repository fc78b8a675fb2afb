// Resources: registering and loading typed assets, misses, path listing, bad registrations.
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/TextAsset.h"
#include "engine/store/LogCapture.h"

namespace wm::test {
namespace {

// Exercises a process-wide asset registry: tests register assets under slash-separated paths, load
// them back by type, and compare what comes back with the error log, the miss count and the paths
// reported to a listener. The registry outlives a single test, so the fixture empties it and
// zeroes the miss count before each test and empties it again afterwards. Tests that expect log
// lines create a LogCapture before the calls that should log, because it collects lines only while
// it is alive.
struct ResourcesTest : ::testing::Test {
    struct Missed {
        std::string path, message;
    };
    std::vector<Missed> missed;

    void SetUp() override {
        Resources::Clear();
        Resources::ResetMisses();
        // The listener gets views, which do not own their text, so both are copied into strings
        // before they are kept.
        Resources::SetMissListener([this](std::string_view path, std::string_view message) {
            missed.push_back({std::string(path), std::string(message)});
        });
    }
    void TearDown() override {
        // The listener holds a pointer to this fixture, which is destroyed after TearDown. Left in
        // place, it would make the next miss write into a dead object.
        Resources::SetMissListener(nullptr);
        Resources::Clear();
    }

    static std::unique_ptr<Node> Building(const char* name) {
        auto root = std::make_unique<Node>(name);
        root->AddChild("roof");
        root->AddChild("door")->SetLocalPosition({0, 0, 1});
        return root;
    }
    // The one size fills both dimensions, so 96 gives a 96 by 96 sprite.
    static std::shared_ptr<Sprite> Icon(const char* name, float size) {
        auto sprite = std::make_shared<Sprite>();
        sprite->name = name;
        sprite->texture = "atlas/ui0";
        sprite->nativeSize = {size, size};
        return sprite;
    }
};

TEST_F(ResourcesTest, EachKindOfAssetLoadsBackWithItsType) {
    Resources::Register("Building/3/2", Building("shop3_2"));
    auto icon = Icon("question", 96.0f);
    Resources::Register("UI/Icon/question", icon);
    auto coin = std::make_shared<AudioClip>("coin", 0.4f);
    Resources::Register("Sound/coin", coin);
    Resources::Register("Xml/SoundConfig", std::make_shared<TextAsset>("SoundConfig", "<root><node/></root>"));

    auto prefab = Resources::Load<Node>("Building/3/2");
    // The prefab is dereferenced further down, so a null result has to end the test here.
    ASSERT_NE(prefab, nullptr);
    // This compares pointers, so Load must hand back the very object that was registered, not an
    // equal copy.
    EXPECT_EQ(Resources::Load<Sprite>("UI/Icon/question"), icon);
    EXPECT_EQ(Resources::Load<Sprite>("UI/Icon/question")->nativeSize, glm::vec2(96.0f, 96.0f));
    EXPECT_EQ(Resources::Load<AudioClip>("Sound/coin"), coin);
    EXPECT_EQ(Resources::Load<TextAsset>("Xml/SoundConfig")->text(), "<root><node/></root>");
    EXPECT_EQ(Resources::missCount(), 0);

    // A template is copied into the scene; the registered tree stays detached and untouched.
    Engine engine;
    Scene& scene = engine.SetActiveScene(std::make_unique<Scene>("Main"));
    Node* built = scene.Instantiate(*prefab);
    EXPECT_EQ(built->name(), "shop3_2");
    ASSERT_NE(built->Find("door"), nullptr);
    EXPECT_EQ(built->Find("door")->localPosition(), glm::vec3(0, 0, 1));
    // A null scene after Instantiate shows that the template was not itself attached to the scene.
    EXPECT_EQ(prefab->scene(), nullptr);
}

TEST_F(ResourcesTest, AnUnknownPathIsAnErrorAndAMiss) {
    Resources::Register("UI/Icon/question", Icon("question", 96.0f));
    LogCapture log;
    // The requested path is a leading part of the registered "UI/Icon/question", so this also
    // shows that Load matches whole paths, not prefixes.
    EXPECT_EQ(Resources::Load<Sprite>("UI/Icon/quest"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, {"Resources: no asset at 'UI/Icon/quest'"}), 1) << log.Dump();
    EXPECT_EQ(Resources::missCount(), 1);
    ASSERT_EQ(missed.size(), 1u);
    EXPECT_EQ(missed[0].path, "UI/Icon/quest");
    EXPECT_FALSE(Resources::Exists("UI/Icon/quest"));  // asking is not a miss
    EXPECT_TRUE(Resources::Exists("UI/Icon/question"));
    EXPECT_EQ(Resources::missCount(), 1);
}

TEST_F(ResourcesTest, AnAssetOfAnotherTypeIsAMissNamingBothTypes) {
    Resources::Register("Sound/coin", std::make_shared<AudioClip>("coin", 0.4f));
    LogCapture log;
    EXPECT_EQ(Resources::Load<Sprite>("Sound/coin"), nullptr);
    EXPECT_EQ(Resources::Load<Node>("Sound/coin"), nullptr);
    // Count wants all parts in one line, so each of the two failed loads must log its own message
    // with its own expected type.
    EXPECT_EQ(log.Count(LogLevel::Error, {"'Sound/coin'", "type AudioClip", "expected Sprite"}), 1) << log.Dump();
    EXPECT_EQ(log.Count(LogLevel::Error, {"'Sound/coin'", "type AudioClip", "expected Node"}), 1) << log.Dump();
    EXPECT_EQ(Resources::missCount(), 2);
    // A request for the wrong type leaves the asset registered, and the right type still loads.
    EXPECT_NE(Resources::Load<AudioClip>("Sound/coin"), nullptr);
}

TEST_F(ResourcesTest, PathsAreListedByPrefixInOrder) {
    const char* paths[] = {"UI/Icon/question", "UI/Icon/gold", "UI/IconGray/gold", "UI/Role/0", "Building/0/0"};
    // Each sprite is named after its own path, which lets the loop further down check that every
    // path leads to its own asset.
    for (const char* p : paths) Resources::Register(p, Icon(p, 10.0f));
    using List = std::vector<std::string>;
    EXPECT_EQ(Resources::Paths("UI/Icon/"), (List{"UI/Icon/gold", "UI/Icon/question"}));
    // The prefix is compared as plain text, not by folder. Without the final slash it also matches
    // "UI/IconGray/gold", which comes last because '/' sorts before 'G'.
    EXPECT_EQ(Resources::Paths("UI/Icon"), (List{"UI/Icon/gold", "UI/Icon/question", "UI/IconGray/gold"}));
    EXPECT_EQ(Resources::Paths("Sound/"), List{});
    EXPECT_EQ(Resources::Paths().size(), std::size(paths));
    EXPECT_EQ(Resources::count(), int(std::size(paths)));
    // The pattern data tests use: every registered path loads as what it claims to be.
    for (auto& path : Resources::Paths()) EXPECT_EQ(Resources::Load<Sprite>(path)->name, path);
    EXPECT_TRUE(Resources::Unregister("UI/Role/0"));
    // The return value tells whether something was removed, so the second call on the same path
    // gives false.
    EXPECT_FALSE(Resources::Unregister("UI/Role/0"));
    EXPECT_EQ(Resources::Paths("UI/Role/"), List{});
    EXPECT_EQ(Resources::missCount(), 0);
}

TEST_F(ResourcesTest, BadRegistrationsAreLoggedAndIgnored) {
    LogCapture log;
    // Each path breaks one rule: empty, leading slash, trailing slash, doubled slash, backslash.
    for (const char* bad : {"", "/UI/Icon/a", "UI/Icon/a/", "UI//a", "UI\\Icon\\a"}) {
        Resources::Register(bad, Icon("x", 1.0f));
        // One capture spans the whole loop, so the quotes matter: a bare empty path would match
        // every line, while '' matches its own.
        EXPECT_EQ(log.Count(LogLevel::Error, {"bad path", std::string("'") + bad + "'"}), 1) << log.Dump();
    }
    // The pointer is null but typed, which is how the message can still say Sprite.
    Resources::Register("UI/Icon/none", std::shared_ptr<Sprite>());
    EXPECT_EQ(log.Count(LogLevel::Error, {"null Sprite", "'UI/Icon/none'"}), 1) << log.Dump();
    Engine engine;
    Scene& scene = engine.SetActiveScene(std::make_unique<Scene>("Main"));
    Node* live = scene.CreateNode("live");
    // The scene owns this node, so the shared pointer gets a deleter that does nothing; a normal
    // one would free the node twice. Registration is refused because the node is part of a scene.
    Resources::Register("Building/9/9", std::shared_ptr<Node>(live, [](Node*) {}));
    EXPECT_EQ(log.Count(LogLevel::Error, {"'live'", "'Building/9/9'", "detached"}), 1) << log.Dump();
    // None of the seven refused registrations, five bad paths, one null and one live node, left an
    // entry behind.
    EXPECT_EQ(Resources::count(), 0);
    // Registering a path again replaces its asset, with a warning.
    Resources::Register("Sound/coin", std::make_shared<AudioClip>("old", 1.0f));
    Resources::Register("Sound/coin", std::make_shared<AudioClip>("new", 1.0f));
    EXPECT_EQ(log.Count(LogLevel::Warning, {"'Sound/coin'", "twice"}), 1) << log.Dump();
    EXPECT_EQ(Resources::Load<AudioClip>("Sound/coin")->name(), "new");
}

}  // namespace
}  // namespace wm::test
