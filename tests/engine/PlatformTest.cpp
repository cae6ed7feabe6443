/*
 * Checks sound playback and saved values through whole test applications. The sound test runs once
 * with a dummy audio driver and once with a driver that cannot be opened, and expects the same
 * timing from both. The other test starts two applications in turn on one data folder.
 */
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ContentFaults.h"
#include "engine/platform/Files.h"
#include "engine/platform/KeyValueStore.h"
#include "tests/support/TestApplication.h"

#include <SDL_hints.h>
#include <gmock/gmock.h>

namespace {

TEST(Audio, SoundsTakeTheirTimeWithADeviceAndWithout)
{
    for (const char* driver : {"dummy", "no such driver"}) {
        SCOPED_TRACE(driver);
        // The driver must be chosen before the application starts its audio.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        TestApplication app([](Platform& platform) { platform.audible = true; });
        ASSERT_TRUE(Assets::Instance().OpenPackage(Files::ResourceFolder() / "content/android/effect"));
        const auto clip = Assets::Instance().Load<AudioClip>("EF_StageClear");
        ASSERT_TRUE(clip);

        auto& source = Object::Create("speaker").Add<AudioSource>();
        source.SetClip(clip);
        source.SetLoop(true);
        source.Play();
        source.PlayOneShot(clip);
        app.Run(clip->Length() / 2);
        source.PlayOneShot(clip);
        EXPECT_EQ(source.OneShotCount(), 2);
        // This is 1.25 lengths after the start: the first one-shot is over, the second runs until
        // 1.5, and the loop goes on.
        app.Run(clip->Length() * 0.75);
        EXPECT_EQ(source.OneShotCount(), 1);
        EXPECT_TRUE(source.IsPlaying());

        source.SetActive(false);
        EXPECT_FALSE(source.IsPlaying());
        EXPECT_EQ(source.OneShotCount(), 0);
        EXPECT_THAT(ContentFaults::List(), testing::IsEmpty());
    }
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

TEST(KeyValues, OnlyWhatWasSavedOutlivesTheApplication)
{
    const TempFolder data;
    const auto keepData = [&](Platform& platform) { platform.dataFolder = data.Path() / "files"; };
    {
        const TestApplication app(keepData);
        KeyValueStore& store = KeyValueStore::Instance();
        store.SetInt("count", 3);
        store.SetString("name", "덜컹이");
        store.Save();
        // Set after Save, so the 4 is lost and the next application reads 3.
        store.SetInt("count", 4);
    }
    const TestApplication app(keepData);
    const KeyValueStore& store = KeyValueStore::Instance();
    EXPECT_EQ(store.GetInt("count"), 3);
    EXPECT_EQ(store.GetString("name"), "덜컹이");
    // A text read as a number gives the default.
    EXPECT_EQ(store.GetInt("name", -1), -1);
}

} // namespace
