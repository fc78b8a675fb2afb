// SoundTemplates: every sound the shipped data names resolves to a working template.
#include <fstream>

#include <gtest/gtest.h>

#include "audio/SoundController.h"
#include "audio/SoundMgr.h"
#include "audio/SoundTemplates.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/resources/Resources.h"
#include "engine/store/LogCapture.h"
#include "fixtures/GameFixture.h"

namespace wm::test {
namespace {

// Drives SoundTemplates with the shipped sound table and with small hand-made ones, then reads the
// results back through the global Resources registry. Register puts one template node per usable
// row under "Sound/", and the tests load it by the row's path to compare its id, pool size, clip
// and kind with what SpecFor gives for that name. The last fixture feeds the shipped table to a
// SoundMgr in a live scene, where templates must be registered before the manager is created if
// they are to be kept.
tessaline::SOUND_ARRAY ShippedSounds() {
    tessaline::SOUND_ARRAY table;
    std::ifstream in(std::string(WM_TEST_ASSETS_DIR) + "/bin/sound.bin", std::ios::binary);
    // ASSERT_* cannot be used in a function that returns a value, so a failed read still returns a
    // table, possibly empty. Callers therefore check the row count themselves before they index
    // rows.
    EXPECT_TRUE(in && table.ParseFromIstream(&in)) << "build wm_tables first";
    return table;
}

// Resources is static and outlives a test, so it is emptied on both sides: templates left by
// another test would hide a name that Register failed to add.
struct TemplatesTest : ::testing::Test {
    TemplatesTest() { Resources::Clear(); }
    ~TemplatesTest() override { Resources::Clear(); }
};

TEST_F(TemplatesTest, EveryShippedSoundHasATemplateForItsRow) {
    tessaline::SOUND_ARRAY table = ShippedSounds();
    // Without this check an empty table would skip the loop below and pass.
    ASSERT_GT(table.items_size(), 16);
    LogCapture log;
    EXPECT_EQ(SoundTemplates::Register(table), table.items_size());
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << log.Dump();
    // The row index is the sound id, so the order of rows in the table matters as much as their
    // names.
    for (int id = 0; id < table.items_size(); ++id) {
        const std::string& name = table.items(id).path();
        auto templ = Resources::Load<Node>(std::string(SoundMgr::kTemplateFolder) + name);
        ASSERT_TRUE(templ) << name;
        const auto* controller = templ->GetComponent<SoundController>();
        const auto* source = templ->GetComponent<AudioSource>();
        ASSERT_TRUE(controller && source) << name;
        EXPECT_EQ(controller->id, id) << name;
        EXPECT_GE(controller->poolNum, 1) << name;
        ASSERT_TRUE(source->clip()) << name;
        EXPECT_FLOAT_EQ(source->clip()->length(), SoundTemplates::SpecFor(name).seconds) << name;
        EXPECT_GT(source->clip()->length(), 0.0f) << name;
    }
    EXPECT_EQ(Resources::missCount(), 0);
}

// What the rest of the game relies on: the street's music is music; the superstar's tune loops
// as an effect, so StopSound can fade it out; the engines of cars loop.
TEST_F(TemplatesTest, SoundsTheGameNamesHaveTheirKinds) {
    tessaline::SOUND_ARRAY table = ShippedSounds();
    ASSERT_GT(table.items_size(), 16);
    auto spec = [&](int id) { return SoundTemplates::SpecFor(table.items(id).path()); };
    EXPECT_TRUE(spec(1).isBGM);
    EXPECT_FALSE(spec(14).isBGM);
    EXPECT_TRUE(spec(14).isLoop);
    // The ids are row indexes in the shipped table; moving a row there breaks these lists even if
    // its sound is unchanged.
    for (int id : {15, 16}) EXPECT_TRUE(spec(id).isLoop) << id;
    for (int id : {5, 9, 10, 11}) EXPECT_FALSE(spec(id).isBGM || spec(id).isLoop) << id;
}

// The count is of templates made, not of rows: of three rows the one without a path is skipped,
// while the unknown name still gets a template along with its warning, which gives 2.
TEST_F(TemplatesTest, UnknownNamesAndEmptyPathsAreReported) {
    tessaline::SOUND_ARRAY table;
    table.add_items()->set_path("sfx_click");
    table.add_items();
    table.add_items()->set_path("sfx_mystery");
    LogCapture log;
    EXPECT_EQ(SoundTemplates::Register(table), 2);
    EXPECT_EQ(log.Count(LogLevel::Warning, {"row 1 has no Path"}), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, {"'sfx_mystery'", "not in the catalogue"}), 1);
    EXPECT_TRUE(Resources::Exists("Sound/sfx_mystery"));
    // The id is still 2 although row 1 was skipped: ids come from the row index, not from a
    // running count of templates.
    EXPECT_EQ(Resources::Load<Node>("Sound/sfx_mystery")->GetComponent<SoundController>()->id, 2);
}

// A factory may return null for a name; that template then gets a clip without samples instead of
// none.
TEST_F(TemplatesTest, ClipFactoryGivesTheTemplatesTheirClips) {
    tessaline::SOUND_ARRAY table;
    table.add_items()->set_path("sfx_gold");
    table.add_items()->set_path("sfx_click");
    auto made = [](std::string_view name, const SoundTemplates::Spec& spec) -> std::shared_ptr<const AudioClip> {
        if (name == "sfx_click") return nullptr;  // no samples for it: the plain clip stands in
        // The cast drops a fraction of a sample, so the clip can be up to 1/8000 s (0.000125 s)
        // shorter than the spec. The length check below allows 0.001 s for that.
        std::vector<std::int16_t> samples(std::size_t(spec.seconds * 8000.0f), 0);
        return AudioClip::FromPcm16(std::string(name), 1, 8000, std::move(samples));
    };
    SoundTemplates::Register(table, made);
    auto gold = Resources::Load<Node>("Sound/sfx_gold")->GetComponent<AudioSource>()->clip();
    EXPECT_TRUE(gold->hasSamples());
    EXPECT_NEAR(gold->length(), SoundTemplates::SpecFor("sfx_gold").seconds, 1e-3f);
    EXPECT_FALSE(Resources::Load<Node>("Sound/sfx_click")->GetComponent<AudioSource>()->clip()->hasSamples());
}

// The manager's creation step fills in what no provider registered, and keeps what one did: the
// street's sounds all resolve, headless, with nothing else set up.
struct ManagerOnShippedData : GameFixture {
    // Built after the GameFixture base, whose engine it needs, and destroyed only after the
    // destructor body, so it still exists while the scene unloads.
    AudioSystem audio{engine, std::make_unique<NullAudioDevice>()};

    ManagerOnShippedData() {
        Resources::Clear();
        // The miss count is global; zeroing it lets the test's final check speak for this run
        // alone.
        Resources::ResetMisses();
        tables.sound = ShippedSounds();
    }
    ~ManagerOnShippedData() override {
        // The scene goes first, while the audio system and the registered templates its sounds
        // came from are still there.
        scene.Unload();
        Resources::Clear();
    }
};

TEST_F(ManagerOnShippedData, CreationStepRegistersMissingTemplatesAndKeepsProvidedOnes) {
    ASSERT_GT(tables.sound.items_size(), 16);
    // Only the pool size differs from the normal spec, so it alone shows which template the
    // manager used for id 15.
    SoundTemplates::Spec wide = SoundTemplates::SpecFor(tables.sound.items(15).path());
    wide.poolNum = 5;
    Resources::Register("Sound/" + tables.sound.items(15).path(),
                        SoundTemplates::MakeTemplate(tables.sound.items(15).path(), 15, wide));
    LogCapture log;
    // Must come after the Register call above: the creation step fills in only names that have no
    // template yet.
    SoundMgr* mgr = scene.CreateNode("SoundMgr")->AddComponent<SoundMgr>();
    Frames(1);
    EXPECT_EQ(mgr->PoolSize(15), 5);
    EXPECT_EQ(mgr->PoolSize(16), SoundTemplates::SpecFor(tables.sound.items(16).path()).poolNum);
    for (int id = 0; id < tables.sound.items_size(); ++id)
        EXPECT_TRUE(Resources::Exists("Sound/" + tables.sound.items(id).path())) << id;
    EXPECT_TRUE(mgr->PlaySound(1)->isBGM);
    EXPECT_EQ(Resources::missCount(), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0) << log.Dump();
}

}  // namespace
}  // namespace wm::test
