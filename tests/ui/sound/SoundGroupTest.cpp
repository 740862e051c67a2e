/*
 * Checks the sound manager, its groups and single sound records on a silent back-end, with clips
 * whose samples are all zero. Groups borrow audio sources from the manager's pool, where a source
 * is a child object of the manager, and running loops are tracked by id until their fade has
 * ended. The tests therefore look at ids, child counts and the sources themselves, and step the
 * game to let clips and fades run out.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/device/PlayerPrefs.h"
#include "platform/loop/Time.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/sound/SoundFixture.h"
#include "ui/effects/TweenAudioVolume.h"
#include "ui/sound/SoundClip.h"
#include "ui/sound/SoundGroupMutex.h"

namespace {

using soundtest::SoundFixture;

TEST_F(SoundFixture, LoopIdsCountFromOnePerGroupAndFailuresUseNoNumber) {
  auto* manager = MakeManager();
  auto& ui = *manager->UI();
  struct Case {
    vh::SoundGroup* group;
    bool withClip;
    int expected;
  };
  // The cases run in order and build on each other: the null clip returns 0 without using a
  // number, so the next UI loop gets 2, and the Scene group counts from 1 on its own.
  const Case cases[] = {{&ui, true, 1},
                        {&ui, false, 0},
                        {&ui, true, 2},
                        {manager->Scene().get(), true, 1},
                        {&ui, true, 3}};
  for (const Case& c : cases) EXPECT_EQ(c.group->PlayLoop(c.withClip ? Clip() : nullptr), c.expected);
  ui.SetEnable(false);
  // Counted after disabling, so a source taken by either of the two refused plays would show as a
  // difference.
  int pooled = PooledObjects(manager);
  EXPECT_EQ(ui.PlayLoop(Clip()), 0) << "a disabled group plays nothing";
  ui.Play(Clip());
  EXPECT_EQ(PooledObjects(manager), pooled) << "and takes no source for a one-shot";
  ui.SetEnable(true);
  // The refused loop used no number either, so the id after 3 is 4.
  EXPECT_EQ(ui.PlayLoop(Clip()), 4);
  EXPECT_EQ(manager->GetSoundGroup(vh::SoundManager::SoundChannelType::BGM), nullptr);
}

TEST_F(SoundFixture, StoppingAnUnknownIdIsLogged) {
  auto* manager = MakeManager();
  vhtest::LogCapture log;
  // 0 is what a failed PlayLoop returns, so it never names a running loop; stopping it is logged
  // like any other unknown id, with or without a fade.
  manager->UI()->StopLoop(0);
  manager->UI()->StopLoop(5, 1);
  EXPECT_TRUE(log.Contains("SoundGroup: Not found Id:0"));
  EXPECT_TRUE(log.Contains("SoundGroup: Not found Id:5"));
}

TEST_F(SoundFixture, StoredGameMuteStartsTheGameAndIsWrittenBackAsZeroOrOne) {
  struct Case {
    int stored;
    bool muted;
    int written;
  };
  // Only a stored 1 means muted. Values such as 7 or -1 start unmuted and are replaced by 0.
  for (Case c : {Case{1, true, 1}, Case{0, false, 0}, Case{7, false, 0}, Case{-1, false, 0}}) {
    engine::PlayerPrefs::SetInt(vh::SoundManager::GameMuteKeyName, c.stored);
    engine::PlayerPrefs::Save();
    Restart();
    auto* manager = MakeManager();
    EXPECT_EQ(manager->GameMute(), c.muted) << c.stored;
    EXPECT_EQ(manager->UI()->Mute(), c.muted);
    EXPECT_EQ(manager->Scene()->Mute(), c.muted);
    Restart();
    // Read after another restart, so the value comes from the stored file. The default of 99 is
    // neither 0 nor 1, so a missing key fails the check.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("__GameMuteKey__", 99), c.written) << c.stored;
  }
}

TEST_F(SoundFixture, GroupsAreMutedByEitherSwitch) {
  auto* manager = MakeManager();
  struct Case {
    bool gameMute, mute, muted;
  };
  // The four rows are the full truth table of an OR: a group is audible only when both switches
  // are off.
  for (Case c : {Case{false, false, false}, Case{false, true, true}, Case{true, false, true}, Case{true, true, true}}) {
    manager->SetGameMute(c.gameMute);
    manager->SetMute(c.mute);
    EXPECT_EQ(manager->UI()->Mute(), c.muted) << c.gameMute << c.mute;
    EXPECT_EQ(manager->Scene()->Mute(), c.muted) << c.gameMute << c.mute;
  }
  manager->SetGameMute(false);
  manager->SetMute(true);
  // The game switch is already off here, yet setting it again still clears the temporary mute.
  manager->SetGameMute(false);
  EXPECT_FALSE(manager->Mute()) << "the player's switch also ends a temporary mute";
  EXPECT_FALSE(manager->UI()->Mute());
}

TEST_F(SoundFixture, VolumeAndMuteReachRunningLoopsButNotOneShots) {
  auto* manager = MakeManager();
  auto& ui = *manager->UI();
  // The clip of 2 s is still playing during the checks and has ended after the 2.1 s step. A newly
  // taken source is the manager's last child, which is how the two are told apart.
  ui.Play(Clip(2));
  engine::AudioSource* oneShot = manager->gameObject()->children().back()->GetComponent<engine::AudioSource>();
  int id = ui.PlayLoop(Clip());
  engine::AudioSource* loop = manager->gameObject()->children().back()->GetComponent<engine::AudioSource>();
  ASSERT_NE(oneShot, loop);
  ui.SetVolume(0.5f);
  ui.SetMute(true);
  EXPECT_FLOAT_EQ(loop->volume(), 0.5f);
  EXPECT_TRUE(loop->mute());
  EXPECT_FLOAT_EQ(oneShot->volume(), 1);
  EXPECT_FALSE(oneShot->mute());
  ui.StopLoop(id);
  game.StepSeconds(2.1);
  EXPECT_FALSE(oneShot->enabled()) << "the one-shot gave its source back at its end";
}

// A fading loop may be stopped again, at once or with another fade; its source must reach the
// pool only once, or two later sounds would share it.
TEST_F(SoundFixture, AFadingLoopGivesItsSourceBackOnce) {
  // The second stop comes 0.2 s into a fade of 0.5 s, and None is the plain case to compare with.
  // The further second is long enough for a restarted fade to end too.
  enum class Second { StopNow, FadeAgain, None };
  for (Second second : {Second::StopNow, Second::FadeAgain, Second::None}) {
    auto* manager = MakeManager();
    auto& ui = *manager->UI();
    int id = ui.PlayLoop(Clip());
    ui.StopLoop(id, 0.5f);
    game.StepSeconds(0.2);
    EXPECT_TRUE(ui.IsLoopRecorded(id)) << "recorded while it fades";
    if (second == Second::StopNow) ui.StopLoop(id);
    if (second == Second::FadeAgain) ui.StopLoop(id, 0.5f);
    game.StepSeconds(1);
    EXPECT_FALSE(ui.IsLoopRecorded(id));
    // A source returned twice would be handed out twice, and the set would then hold 2 entries
    // instead of 3.
    std::set<engine::AudioSource*> handed;
    for (int i = 0; i < 3; ++i) handed.insert(manager->Get());
    EXPECT_EQ(handed.size(), 3u) << static_cast<int>(second);
    engine::DestroyImmediate(manager->gameObject());
  }
}

TEST_F(SoundFixture, ASourceGivenBackMidFadeIsNoLongerFaded) {
  auto* manager = MakeManager();
  auto& ui = *manager->UI();
  // At a quarter of the speed, 0.6 s of real time passes the 0.5 s give-back while the fade has
  // run just 0.15 s. After the next 0.5 s it would be at 0.275 s, so an uncancelled fade would
  // still be lowering the new loop's volume.
  engine::Time::SetTimeScale(0.25f);  // the fade runs on game time, the give-back on real time
  int id = ui.PlayLoop(Clip());
  ui.StopLoop(id, 0.5f);
  game.StepSeconds(0.6);
  EXPECT_FALSE(ui.IsLoopRecorded(id));
  int next = ui.PlayLoop(Clip());
  engine::AudioSource* reused = manager->gameObject()->children().front()->GetComponent<engine::AudioSource>();
  game.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(reused->volume(), 1) << "the old fade no longer drives the reused source";
  EXPECT_TRUE(ui.IsLoopRecorded(next));
  // The time scale is global, so it is put back for the tests that follow.
  engine::Time::SetTimeScale(1);
}

TEST_F(SoundFixture, EnablingAgainReplaysLoopsExceptThoseFadingOut) {
  auto* manager = MakeManager();
  auto& ui = *manager->UI();
  int fading = ui.PlayLoop(Clip());
  engine::AudioSource* fadingSource = manager->gameObject()->children().back()->GetComponent<engine::AudioSource>();
  ui.PlayLoop(Clip());
  engine::AudioSource* steady = manager->gameObject()->children().back()->GetComponent<engine::AudioSource>();
  // No frame is stepped after this, so the 1 s fade is still open when the group is disabled and
  // enabled again; the loop counts as stopping and is not restarted.
  ui.StopLoop(fading, 1);
  ui.SetEnable(false);
  EXPECT_FALSE(steady->isPlaying());
  ui.SetEnable(true);
  EXPECT_TRUE(steady->isPlaying());
  EXPECT_FALSE(fadingSource->isPlaying());
}

TEST_F(SoundFixture, ALoopedRecordRunsOneLoopAtATime) {
  auto* manager = MakeManager();
  auto helper = manager->GetSoundHelper(vh::SoundManager::SoundChannelType::Scene, "scenes_demo");
  vh::SoundClip music(vh::GlobalSoundRes::GlobalResIndex_Assign, Clip());
  music.Loop = true;
  music.Play(helper);
  EXPECT_EQ(music.mSoundId, 1);
  // A second Play replaces the record's loop: mSoundId moves on to 2 and loop 1 is stopped. The
  // frames stepped below let its zero-length fade finish.
  music.Play(helper);
  EXPECT_EQ(music.mSoundId, 2);
  game.StepFrames(2);
  EXPECT_FALSE(manager->Scene()->IsLoopRecorded(1)) << "the first loop stopped with a fade of 0 s";
  music.Stop(2);
  // Stop clears the record's id at once, although the group keeps loop 2 recorded until the 2 s
  // fade is over.
  EXPECT_EQ(music.mSoundId, 0);
  EXPECT_TRUE(manager->Scene()->IsLoopRecorded(2)) << "still fading";
  // A default record has no clip to play, so its id stays 0.
  vh::SoundClip none;
  none.Play(helper);
  EXPECT_EQ(none.mSoundId, 0);
}

TEST_F(SoundFixture, AMutexGroupPlaysEverythingOnOneSource) {
  auto* manager = MakeManager();
  auto group = std::make_shared<vh::SoundGroupMutex>();
  // The mutex group is created without the manager, and the unchanged child count shows that its
  // sounds take nothing from the pool.
  int pooled = PooledObjects(manager);
  group->Play(Clip());
  auto second = Clip(0.5f);
  group->Play(second);
  EXPECT_EQ(PooledObjects(manager), pooled);
  engine::AudioSource* source = group->GetAudioSource();
  EXPECT_EQ(source->clip(), second);
  // 1.2 s is longer than both clips, 1 s and 0.5 s, so a source that was given back at a clip's
  // end would be disabled by now.
  game.StepSeconds(1.2);
  EXPECT_TRUE(source->enabled()) << "a mutex group keeps its source";
}

}  // namespace
