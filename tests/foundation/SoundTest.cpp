/*
 * Plays music and effects through the manager and reads the result from the audio sources
 * themselves. Sounds come from a package that a test first copies into the data folder, and
 * without it playing stays silent. Lengths and delays are passed by moving the test clock, so
 * nothing waits in real time.
 */
#include "engine/core/Time.h"
#include "foundation/config/PlayerOption.h"
#include "foundation/sound/SoundManager.h"
#include "tests/foundation/FoundationTest.h"

namespace {

class Sound : public FoundationTest {
protected:
    static void Download()
    {
        std::filesystem::copy(Files::ResourceFolder() / "content" / "android", DataFile("android"));
    }

    // These members are set after the base has started the application, which the manager and its
    // sources need.
    SoundManager& sound = SoundManager::Instance();
    const AudioSource& music = sound.GetObject().GetInChildren<BGMSoundControl>()->Source(BGMSoundControl::MAIN);
    const AudioSource& effects = sound.GetObject().GetInChildren<EffectSoundControl>()->Source();
};

TEST_F(Sound, MusicIsToldApartByName)
{
    Download();
    sound.BGMSoundPlay("Sound/BGM/BGM_Lobby", false);
    ASSERT_TRUE(music.Clip());
    // One second before the end, so that the 1.5 seconds below pass it unless the second request
    // restarted or looped the music.
    app.clock->Advance(music.Clip()->Length() - 1);
    app.Frames();
    sound.BGMSoundPlay("Sound/BGM/BGM_Lobby");
    sound.BGMStop("Sound/BGM/BGM_Title");
    EXPECT_TRUE(music.IsPlaying());
    app.Run(1.5);
    EXPECT_FALSE(music.IsPlaying()) << "the second request left it alone";

    sound.BGMSoundPlay("Sound/BGM/BGM_Lobby");
    sound.BGMSoundPlay("Sound/BGM/BGM_Missing");
    // A clip that cannot be found leaves the current music playing.
    EXPECT_TRUE(music.IsPlaying());
    sound.BGMStop("Sound/BGM/BGM_Lobby");
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(Sound, ADelayedEffectWaitsForGameTime)
{
    Download();
    Time::SetScale(0);
    sound.EffectSoundPlay("Sound/Effect/EF_Btn", 0.5F);
    // With game time stopped, two seconds pass without the half-second delay running down.
    EXPECT_FALSE(app.RunUntil([&] { return effects.OneShotCount() > 0; }, 2));
    Time::SetScale(1);
    EXPECT_TRUE(app.RunUntil([&] { return effects.OneShotCount() > 0; }, 0.6));
    PlayButtonSound();
    // The button's sound has no delay and plays over the first.
    EXPECT_EQ(effects.OneShotCount(), 2);
    sound.EffectAllStop();
    EXPECT_EQ(effects.OneShotCount(), 0);
}

TEST_F(Sound, StoredOptionsThatSayOffSilenceIt)
{
    Download();
    sound.BGMSoundPlay("Sound/BGM/BGM_Title");
    PlayerOption::SetOption(PlayerOption::Option::Sound, "off");
    PlayerOption::Save();
    // Loading is what applies the stored option, and it also stops music that is already playing.
    PlayerOption::Load();
    sound.BGMSoundPlay("Sound/BGM/BGM_Lobby");
    PlayButtonSound();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_EQ(effects.OneShotCount(), 0);
    sound.BGMSoundOn();
    // Switching the music on is enough, without another request to play.
    EXPECT_TRUE(music.IsPlaying());
}

TEST_F(Sound, BeforeTheFirstUpdateSilenceIsNoFault)
{
    PlayButtonSound();
    // There is no package and no frame has run yet, but a missing sound must not count as a
    // content fault.
    EXPECT_THAT(ContentFaults::List(), testing::IsEmpty());
}

} // namespace
