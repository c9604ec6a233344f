/*
 * Follows sound effects and music from SoundManager to the device. Play weighs a request against
 * the sound switch, the volume, the effect's gate and the voices in use, and returns whether it
 * was played. What passes goes to CountingAudio, which counts it and hands it on to Heard, where
 * pitch and volume can be read. SoundManager keeps its gates and settings in statics, so the
 * fixture resets these around each test and moves time with Frame.
 */
#include "services/SoundManager.h"

#include "platform/services/CountingAudio.h"
#include "platform/core/Engine.h"
#include "platform/store/MemoryPrefsBackend.h"
#include "platform/store/Prefs.h"
#include "platform/core/Services.h"
#include "platform/core/StaticResets.h"
#include "platform/core/Time.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// What reached the sound device, in order.
struct Heard : engine::IAudio {
    struct Call {
        std::string name;
        float pitch;
        float volume;
    };
    std::vector<Call> calls;
    bool musicOn = false;
    float musicVolume = 0;
    void PlayEffect(std::string_view name, float pitch, float volume) override {
        // The name is copied into a string, because a string_view does not keep its text alive
        // after the call.
        calls.push_back({std::string(name), pitch, volume});
    }
    void SetMusic(bool on, float volume) override {
        musicOn = on;
        musicVolume = volume;
    }
    int Count(std::string_view name) const {
        int n = 0;
        for (const Call& c : calls) n += c.name == name ? 1 : 0;
        return n;
    }
};

struct SoundFixture : ::testing::Test {
    engine::Engine engine;
    engine::CountingAudio audio;
    Heard heard;
    std::unique_ptr<engine::Prefs> prefs = std::make_unique<engine::Prefs>(std::make_unique<engine::MemoryPrefsBackend>());

    void SetUp() override {
        engine::Time::ResetStatics();
        engine::StaticResets::RunAll();
        engine::Services::Reset();
        engine::Services::audio = &audio;
        engine::Services::prefs = prefs.get();
        audio.SetOutput(&heard);
    }
    void TearDown() override {
        // Runs before the members are destroyed, so the service pointers are cleared while audio
        // and prefs still exist.
        engine::Services::Reset();
        engine::StaticResets::RunAll();
    }
    void Frame(float seconds) { engine.Frame(seconds); }
    int Cuts() const { return audio.PlayedCount("cut"); }
};

} // namespace

TEST_F(SoundFixture, TenCutsWithinAFiftiethOfASecondPlayOneAndTheNextAfterTheGatePlays) {
    Frame(1.0f);
    // The requests come from 0 to 0.045 s after the first, and that first one alone gets through.
    // Dropped requests must not lengthen the gate, as one full gate later a cut has to play.
    for (int i = 0; i < 10; ++i) {
        SoundManager::Play(SoundEffect::Cut);
        Frame(0.005f);
    }
    EXPECT_EQ(Cuts(), 1);
    Frame(SoundManager::PacingOf(SoundEffect::Cut).gateSeconds);
    SoundManager::Play(SoundEffect::Cut);
    EXPECT_EQ(Cuts(), 2);
}

TEST_F(SoundFixture, EveryPurchaseAndClaimPlaysEvenOnAFullMixer) {
    Frame(1.0f);
    // Busy effects of every kind fill the voices first.
    for (SoundEffect busy : {SoundEffect::Cut, SoundEffect::GoldenCut, SoundEffect::Tap, SoundEffect::Refused}) {
        SoundManager::Play(busy);
        Frame(0.001f);
    }
    // No frame passes in this loop, so all twenty requests share one moment: neither a gate nor a
    // full mixer may hold back these two effects.
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(SoundManager::Play(SoundEffect::Purchase)) << i;
        EXPECT_TRUE(SoundManager::Play(SoundEffect::MissionClaim)) << i;
    }
    EXPECT_EQ(heard.Count("purchase"), 10);
    EXPECT_EQ(heard.Count("mission"), 10);
}

TEST_F(SoundFixture, BusyEffectsGiveWayWhileTheVoicesAreFull) {
    Frame(1.0f);
    // Purchases are not gated, so they can take up all the voices at a single moment.
    for (int i = 0; i < SoundManager::maxVoices; ++i) SoundManager::Play(SoundEffect::Purchase);
    EXPECT_FALSE(SoundManager::Play(SoundEffect::Cut)) << "six purchases still sounding";
    // A voice is freed once its effect's length has passed; the extra 0.01 s keeps the check off
    // the exact boundary.
    Frame(SoundManager::PacingOf(SoundEffect::Purchase).lengthSeconds + 0.01f);
    EXPECT_TRUE(SoundManager::Play(SoundEffect::Cut)) << "the purchases have ended";
}

TEST_F(SoundFixture, CutsVaryInPitchAndAPurchaseKeepsItsOwn) {
    std::set<float> pitches;
    for (int i = 0; i < 12; ++i) {
        // Long enough for the cut's gate to reopen, so all twelve cuts are heard.
        Frame(0.2f);
        SoundManager::Play(SoundEffect::Cut);
        SoundManager::Play(SoundEffect::Purchase);
    }
    for (const Heard::Call& c : heard.calls) {
        if (c.name == "cut") pitches.insert(c.pitch);
        if (c.name == "purchase") {
            EXPECT_EQ(c.pitch, 1.0f);
        }
    }
    EXPECT_GE(pitches.size(), 4u);
    // Calls alternate between cut and purchase, so even positions are cuts and a step of two
    // compares a cut with the one before it.
    for (std::size_t i = 2; i < heard.calls.size(); i += 2)
        EXPECT_NE(heard.calls[i].pitch, heard.calls[i - 2].pitch) << "two cuts in a row at one pitch, call " << i;
}

TEST_F(SoundFixture, SoundOffPlaysAndCountsNothingAndTheVolumeScalesEveryEffect) {
    Frame(1.0f);
    SoundManager::SetSoundVolume(0.5f);
    SoundManager::Play(SoundEffect::Purchase);
    ASSERT_EQ(heard.calls.size(), 1u);
    EXPECT_FLOAT_EQ(heard.calls[0].volume, SoundManager::PacingOf(SoundEffect::Purchase).volume * 0.5f);
    SoundManager::SetSoundOn(false);
    EXPECT_FALSE(SoundManager::Play(SoundEffect::Purchase));
    // Still 1 from the purchase at half volume: the refused one never reached the counter.
    EXPECT_EQ(audio.PlayedCount("purchase"), 1);
    SoundManager::SetSoundOn(true);
    SoundManager::SetSoundVolume(0.0f);
    EXPECT_FALSE(SoundManager::Play(SoundEffect::Purchase)) << "volume 0 is silence";
}

TEST_F(SoundFixture, StoredChoicesAreReadAtStartAndNothingIsWrittenUntilChanged) {
    SoundManager::StartMusic();
    EXPECT_TRUE(heard.musicOn);
    // Volumes are stored as whole percents and sent to the device as a fraction, hence the
    // division by 100.
    EXPECT_FLOAT_EQ(heard.musicVolume, SoundManager::defaultMusicVolume / 100.0f);
    EXPECT_FALSE(prefs->HasKey(SoundManager::musicOnKey));
    EXPECT_FALSE(prefs->HasKey(SoundManager::soundVolumeKey));

    prefs->SetInt(SoundManager::musicOnKey, 0);
    prefs->SetInt(SoundManager::soundVolumeKey, 250); // a hand-edited store: kept in range
    // Settings are held in memory once read, so the reset is what makes the next start look at the
    // edited store.
    SoundManager::ResetStatics();
    SoundManager::StartMusic();
    EXPECT_FALSE(heard.musicOn);
    // 250 percent would be 2.5, and is held at full volume.
    EXPECT_FLOAT_EQ(SoundManager::SoundVolume(), 1.0f);

    SoundManager::SetMusicVolume(0.26f);
    EXPECT_EQ(prefs->GetInt(SoundManager::musicVolumeKey), 26);
    // The volume was changed while music was off; switching it on must send the new 0.26 along.
    SoundManager::SetMusicOn(true);
    EXPECT_TRUE(heard.musicOn);
    EXPECT_FLOAT_EQ(heard.musicVolume, 0.26f);
}

TEST_F(SoundFixture, AGateShutInAnEarlierRunDoesNotSilenceTheNext) {
    Frame(100.0f);
    // Shuts this effect's gate at about 100 s. After the restart the clock reads 0.1 s, so a gate
    // time kept from the old run would lie far ahead and must not count.
    SoundManager::Play(SoundEffect::NewMap);
    engine::Time::ResetStatics(); // a restart: the clock begins again at 0
    Frame(0.1f);
    EXPECT_TRUE(SoundManager::Play(SoundEffect::NewMap));
}
