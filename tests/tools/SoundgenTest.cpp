// The sound generator: tracks place, pan and wrap sounds; phrases read as hummed; every catalogue
// sound has a recipe, and a recipe gives the same samples every time it runs.
#include <cmath>

#include <gtest/gtest.h>

#include "Score.h"
#include "SoundDesigns.h"
#include "SoundTrack.h"
#include "audio/SoundCatalogue.h"

namespace wm::soundgen {
namespace {

TEST(SoundTrackTest, ALoopWrapsWhatRunsPastItsEndAndAnEffectCutsIt) {
    const std::vector<float> ring = {1, 2, 3, 4};
    SoundTrack loop(1, 10, 10, true), effect(1, 10, 10, false);
    loop.Add(ring, 0.8);
    effect.Add(ring, 0.8);
    EXPECT_EQ(loop.samples(), (std::vector<float>{3, 4, 0, 0, 0, 0, 0, 0, 1, 2}));
    EXPECT_EQ(effect.samples(), (std::vector<float>{0, 0, 0, 0, 0, 0, 0, 0, 1, 2}));
    // An echo of the loop a quarter of it later, at half level, wraps as well.
    SoundTrack echo(1, 10, 10, true);
    echo.Mix(loop, 0.3, 0.5f);
    EXPECT_EQ(echo.samples(), (std::vector<float>{0, 0.5f, 1, 1.5f, 2, 0, 0, 0, 0, 0}));
}

TEST(SoundTrackTest, StereoPanKeepsPowerAndSwapsSidesOnRequest) {
    SoundTrack t(2, 3, 10, false);
    const std::vector<float> one = {1.0f};
    t.Add(one, 0.0, 1.0f, 0.0f);   // centre: both sides at the sound's own level
    t.Add(one, 0.1, 1.0f, -1.0f);  // hard left
    t.Add(one, 0.2, 0.5f, 0.5f);
    const auto& s = t.samples();
    EXPECT_NEAR(s[0], 1.0f, 1e-6f);
    EXPECT_NEAR(s[1], 1.0f, 1e-6f);
    EXPECT_NEAR(s[2], std::sqrt(2.0f), 1e-6f);
    EXPECT_NEAR(s[3], 0.0f, 1e-6f);
    EXPECT_NEAR(s[4] * s[4] + s[5] * s[5], 2.0f * 0.25f, 1e-6f);  // equal power wherever it sits
    EXPECT_GT(s[5], s[4]);
    SoundTrack swapped(2, 3, 10, false);
    swapped.Mix(t, 0.0, 1.0f, true);
    EXPECT_FLOAT_EQ(swapped.samples()[2], s[3]);
    EXPECT_FLOAT_EQ(swapped.samples()[3], s[2]);
}

TEST(ScoreTest, PhrasesReadNotesAndRestsInTurn) {
    EXPECT_EQ(Score::NoteNumber("C4"), 60);
    EXPECT_EQ(Score::NoteNumber("A4"), 69);
    EXPECT_EQ(Score::NoteNumber("F#5"), 78);
    EXPECT_EQ(Score::NoteNumber("Bb3"), 58);
    EXPECT_EQ(Score::NoteNumber("H2"), -1);
    EXPECT_EQ(Score::NoteNumber("C"), -1);
    EXPECT_EQ(Score::NoteNumber("C4x"), -1);
    auto notes = Score::Phrase("E5:.5 r:1.5  G5:2", 4.0f, 0.6f);
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].note, 76);
    EXPECT_FLOAT_EQ(notes[0].beat, 4.0f);
    EXPECT_FLOAT_EQ(notes[0].beats, 0.5f);
    EXPECT_EQ(notes[1].note, 79);
    EXPECT_FLOAT_EQ(notes[1].beat, 6.0f);
    EXPECT_FLOAT_EQ(notes[1].velocity, 0.6f);
    EXPECT_DOUBLE_EQ(Score::Seconds(120.0f, 3.0f), 1.5);
}

TEST(SoundDesignsTest, EverySoundHasARecipeThatGivesTheSameSamplesEachRun) {
    for (const SoundEntry& e : SoundCatalogue::Entries()) EXPECT_NE(SoundDesigns::Find(e.name), nullptr) << e.name;
    EXPECT_EQ(SoundDesigns::Find("sfx_mystery"), nullptr);
    EXPECT_FALSE(SoundDesigns::Render("sfx_mystery", {}));
    // Noise-heavy sounds, each drawing its own noise.
    const SoundSpec& fireworks = SoundCatalogue::Find("sfx_fireworks")->spec;
    auto a = SoundDesigns::Render("sfx_fireworks", fireworks), b = SoundDesigns::Render("sfx_fireworks", fireworks);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->samples(), b->samples());
    auto garbage = SoundDesigns::Render("sfx_garbage", SoundCatalogue::Find("sfx_garbage")->spec);
    ASSERT_TRUE(garbage);
    EXPECT_EQ(garbage->frames(), SoundCatalogue::Frames(SoundCatalogue::Find("sfx_garbage")->spec));
    EXPECT_NE(std::vector<float>(a->samples().begin(), a->samples().begin() + garbage->frames()), garbage->samples());
}

}  // namespace
}  // namespace wm::soundgen
