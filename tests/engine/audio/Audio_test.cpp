/*
 * Checks audio sources, the listener and mixers by advancing the harness clock and asking what is
 * still playing, without hearing any sound. Clips are made from a name and a length, so the
 * expected end of a playback can be worked out from length, pitch and time scale. The audio
 * system's journal records plays, stops and natural ends, and outlives the sources it mentions.
 * Listener and mixer settings belong to a run of the engine, which the last tests show by
 * restarting it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "testkit/core/EngineHarness.h"

using namespace engine;
using testing::ElementsAre;
using Kind = AudioJournalEntry::Kind;

namespace {

class AudioTest : public testing::Test {
protected:
    testkit::EngineHarness h;

    // The source stays silent until a test calls Play. Its clip is named after the object, so
    // "speaker" plays "speaker.clip" in the journal.
    AudioSource* Source(const char* name, float clipLength = 1.0f) {
        auto* s = GameObject::Create(name)->AddComponent<AudioSource>();
        s->playOnAwake = false;
        s->clip = AudioClip::Named(std::string(name) + ".clip", clipLength);
        return s;
    }
    AudioSystem& audio() { return h.engine().GetSystem<AudioSystem>(); }
};

TEST_F(AudioTest, IsPlayingUntilTheClipTimeRunsOut) {
    struct Case {
        const char* name;
        float pitch = 1.0f, timeScale = 1.0f;
        bool loop = false, oneShot = false, listenerPause = false, ignoreListenerPause = false;
        float stillPlayingAt, stoppedAt;  // real seconds after the start; stoppedAt < 0: never
    };
    // A 1 s clip lasts 1 / (pitch x time scale) real seconds: 0.5 s at pitch 2, 2 s at half time.
    // A source that ignores the listener's pause also ignores the time scale, so it ends after 1 s
    // even with time frozen.
    const Case cases[] = {
        {.name = "plain", .stillPlayingAt = 0.95f, .stoppedAt = 1.0f},
        {.name = "pitch2", .pitch = 2.0f, .stillPlayingAt = 0.45f, .stoppedAt = 0.5f},
        {.name = "halfTime", .timeScale = 0.5f, .stillPlayingAt = 1.95f, .stoppedAt = 2.0f},
        {.name = "frozenTime", .timeScale = 0.0f, .stillPlayingAt = 5.0f, .stoppedAt = -1},
        {.name = "looped", .loop = true, .stillPlayingAt = 10.0f, .stoppedAt = -1},
        {.name = "oneShot", .oneShot = true, .stillPlayingAt = 0.95f, .stoppedAt = 1.0f},
        {.name = "oneShotPitch", .pitch = 0.5f, .oneShot = true, .stillPlayingAt = 1.95f, .stoppedAt = 2.0f},
        {.name = "listenerPaused", .listenerPause = true, .stillPlayingAt = 5.0f, .stoppedAt = -1},
        {.name = "ignoresPause", .listenerPause = true, .ignoreListenerPause = true, .stillPlayingAt = 0.95f,
         .stoppedAt = 1.0f},
        {.name = "ignoresPauseUnscaled", .timeScale = 0.0f, .ignoreListenerPause = true, .stillPlayingAt = 0.95f,
         .stoppedAt = 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Time scale and listener pause are global, so each row sets both, and does so before its
        // source starts.
        Time::SetTimeScale(c.timeScale);
        AudioListener::SetPause(c.listenerPause);
        AudioSource* s = Source(c.name);
        s->pitch = c.pitch;
        s->loop = c.loop;
        s->ignoreListenerPause = c.ignoreListenerPause;
        if (c.oneShot)
            s->PlayOneShot(s->clip);
        else
            s->Play();
        EXPECT_TRUE(s->isPlaying());
        h.Advance(c.stillPlayingAt);
        EXPECT_TRUE(s->isPlaying());
        if (c.stoppedAt >= 0) {
            // Advances by the difference only, as the first part has already passed: 0.95 s, then
            // 0.05 s.
            h.Advance(c.stoppedAt - c.stillPlayingAt);
            EXPECT_FALSE(s->isPlaying());
            EXPECT_EQ(s->time(), 0.0f);
        }
        // Rows that never end by themselves would otherwise play on through the rows after them.
        s->Stop();
    }
}

TEST_F(AudioTest, LoopedClipTimeWrapsAndPauseHoldsIt) {
    AudioSource* s = Source("music", 2.0f);
    s->loop = true;
    s->Play();
    // 2.5 s into a 2 s loop is 0.5 s into the second round.
    h.Advance(2.5f);
    EXPECT_NEAR(s->time(), 0.5f, 1e-4f);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    h.Advance(3.0f);
    EXPECT_NEAR(s->time(), 0.5f, 1e-4f);
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
    h.Advance(0.25f);
    EXPECT_NEAR(s->time(), 0.75f, 1e-4f);
}

TEST_F(AudioTest, PausedClipResumesWhereItWasAndStopEndsEverything) {
    AudioSource* s = Source("voice");
    s->Play();
    h.Advance(0.5f);
    s->Pause();
    h.Advance(5.0f);
    s->UnPause();
    // The 5 s spent paused do not count: 0.5 + 0.45 leaves 0.05 s of the 1 s clip, which the next
    // advance uses up.
    h.Advance(0.45f);
    EXPECT_TRUE(s->isPlaying());
    h.Advance(0.05f);
    EXPECT_FALSE(s->isPlaying());

    s->Play();
    // Two sounds on one source, the clip and a longer one-shot; a single Stop must end both.
    s->PlayOneShot(AudioClip::Named("pop", 3.0f));
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0f);
    s->UnPause();
    EXPECT_FALSE(s->isPlaying()) << "nothing is left to resume after Stop";
}

TEST_F(AudioTest, PlayOnAwakeStartsEachTimeTheSourceGoesLiveAndGoingDarkStops) {
    h.scenes().Register("Room", [] {
        auto* radio = GameObject::Create("radio")->AddComponent<AudioSource>();
        radio->clip = AudioClip::Named("song", 10.0f);
        auto* quiet = GameObject::Create("quiet")->AddComponent<AudioSource>();
        quiet->clip = AudioClip::Named("hum", 10.0f);
        quiet->playOnAwake = false;
        auto* hidden = GameObject::Create("hidden");
        // Inactive before the source is added, so loading the scene does not start it although it
        // keeps the play-on-awake default.
        hidden->SetActive(false);
        hidden->AddComponent<AudioSource>()->clip = AudioClip::Named("secret", 10.0f);
    });
    h.LoadScene("Room");
    auto* radio = h.Get("radio").GetComponent<AudioSource>();
    EXPECT_TRUE(radio->isPlaying());
    EXPECT_FALSE(h.Get("quiet").GetComponent<AudioSource>()->isPlaying());
    EXPECT_FALSE(audio().IsClipPlaying("secret"));

    h.Get("hidden").SetActive(true);
    EXPECT_TRUE(audio().IsClipPlaying("secret"));

    // Moves the clip to 1 s first, so that a time of 0 after enabling proves a restart and not a
    // resume.
    h.Advance(1.0f);
    radio->SetEnabled(false);
    EXPECT_FALSE(radio->isPlaying());
    radio->SetEnabled(true);
    EXPECT_TRUE(radio->isPlaying());
    EXPECT_NEAR(radio->time(), 0.0f, 1e-6f) << "a play-on-awake source starts again from the top";
    // Counts the start on loading and the one on enabling.
    EXPECT_EQ(audio().PlayCount("song"), 2);

    // Calling Play on a disabled source has no effect beyond a warning that names the object.
    radio->SetEnabled(false);
    radio->Play();
    EXPECT_FALSE(radio->isPlaying()) << "a disabled source does not play";
    EXPECT_TRUE(h.log().Contains(base::LogLevel::Warning, "radio"));
}

TEST_F(AudioTest, RunTimeSourceAndCloneStartSilent) {
    AudioSource* s = Source("pool");
    s->loop = true;
    s->SetVolume(1.5f);
    EXPECT_EQ(s->volume(), 1.0f);
    s->Play();
    // The clone is made while the original plays. It takes over settings such as loop and clip,
    // but not the playback.
    GameObject* copy = Instantiate(*s->gameObject());
    auto* cloned = copy->GetComponent<AudioSource>();
    EXPECT_FALSE(cloned->isPlaying()) << "a clone does not take over its original's playback";
    EXPECT_TRUE(cloned->loop);
    EXPECT_EQ(cloned->clip, s->clip);
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioTest, JournalTellsWhatPlayedStoppedAndEnded) {
    AudioMixer mixer = AudioMixer::Named("JournalMixer", {.groups = {"Master", "Sound"}, .exposedParameters = {}});
    AudioSource* s = Source("speaker", 1.0f);
    s->outputAudioMixerGroup = mixer.FindGroup("Sound");
    s->SetVolume(0.5f);
    s->Play();
    // Moves on one frame, so the first entry carries frame 0 and the one-shot frame 1.
    h.Step();
    s->PlayOneShot(AudioClip::Named("click", 0.1f), 0.5f);
    EXPECT_TRUE(audio().IsClipPlaying("click"));
    // Long enough for the 0.1 s click to end by itself, while the 1 s clip is still running and
    // needs the Stop below.
    h.Advance(0.5f);
    // Set before Stop because an entry records the source as it is at that moment.
    s->mute = true;
    s->Stop();
    s->Stop();  // nothing left: nothing journaled

    const auto& j = audio().journal();
    ASSERT_EQ(j.size(), 4u);
    EXPECT_EQ(j[0].kind, Kind::Play);
    EXPECT_EQ(j[0].clip, "speaker.clip");
    EXPECT_EQ(j[0].sourceName, "speaker");
    EXPECT_EQ(j[0].source.get(), s);
    EXPECT_FALSE(j[0].oneShot);
    EXPECT_EQ(j[0].volume, 0.5f);
    EXPECT_EQ(j[0].group, "Sound");
    EXPECT_EQ(j[0].frame, 0);
    EXPECT_EQ(j[1].kind, Kind::Play);
    EXPECT_TRUE(j[1].oneShot);
    // The source's volume times the one-shot's own scale: 0.5 x 0.5.
    EXPECT_EQ(j[1].volume, 0.25f);
    EXPECT_EQ(j[1].frame, 1);
    EXPECT_EQ(j[2].kind, Kind::End);
    EXPECT_EQ(j[2].clip, "click");
    // The click starts at 1/60 s and lasts 0.1 s; the tolerance of one frame allows for an end
    // that is noticed on a frame.
    EXPECT_NEAR(j[2].time, 1.0 / 60 + 0.1, 1.0 / 60);
    EXPECT_EQ(j[3].kind, Kind::Stop);
    EXPECT_EQ(j[3].clip, "speaker.clip");
    EXPECT_TRUE(j[3].mute);
    EXPECT_THAT(audio().PlayedClips(), ElementsAre("speaker.clip", "click"));
    EXPECT_EQ(audio().PlayCount("click"), 1);
    EXPECT_FALSE(audio().IsClipPlaying("speaker.clip"));

    Object::Destroy(s->gameObject());
    h.Step();
    EXPECT_EQ(audio().journal().size(), 4u) << "a silent source going away stops nothing";
}

TEST_F(AudioTest, DestroyingAPlayingSourceJournalsItsStop) {
    AudioSource* s = Source("doomed", 5.0f);
    s->Play();
    Object::Destroy(s->gameObject());
    h.Step();
    ASSERT_EQ(audio().journal().size(), 2u);
    EXPECT_EQ(audio().journal()[1].kind, Kind::Stop);
    // The name is still readable after the object is gone, unlike the handle checked next.
    EXPECT_EQ(audio().journal()[1].sourceName, "doomed");
    EXPECT_FALSE(audio().journal()[1].source) << "the entry's handle reads null once the source is gone";
}

TEST_F(AudioTest, MixerExposesParametersInDecibelsPerRun) {
    const AudioMixerLayout layout{.groups = {"Master", "Music", "Sound"},
                                  .exposedParameters = {{"musicvol", 0.0f}, {"soundvol", -3.0f}}};
    AudioMixer mixer = AudioMixer::Named("TestMaster", layout);
    // Asking by name alone, without a layout, gives the mixer already made under that name.
    EXPECT_EQ(AudioMixer::Named("TestMaster"), mixer);
    ASSERT_TRUE(mixer.FindGroup("Music"));
    EXPECT_EQ(mixer.FindGroup("Music").audioMixer(), mixer);
    EXPECT_FALSE(mixer.FindGroup("Voices"));
    EXPECT_EQ(mixer.groups().size(), 3u);

    float v = 99.0f;
    EXPECT_TRUE(mixer.GetFloat("soundvol", v));
    EXPECT_EQ(v, -3.0f);
    EXPECT_TRUE(mixer.SetFloat("soundvol", -80.0f));
    EXPECT_TRUE(mixer.GetFloat("soundvol", v));
    EXPECT_EQ(v, -80.0f);
    EXPECT_TRUE(mixer.GetFloat("musicvol", v));
    EXPECT_EQ(v, 0.0f);

    // A known value, to show that a failed GetFloat leaves its output argument untouched.
    v = 5.0f;
    EXPECT_FALSE(mixer.SetFloat("mastervol", -10.0f));
    EXPECT_FALSE(mixer.GetFloat("mastervol", v));
    EXPECT_EQ(v, 5.0f);
    // A default-constructed mixer stands for none: setting a parameter on it reports failure.
    EXPECT_FALSE(AudioMixer().SetFloat("soundvol", 0.0f));

    // The handle stays usable across the restart, while the -80 set above gives way to the
    // layout's -3.
    h.Restart();
    EXPECT_TRUE(mixer.GetFloat("soundvol", v));
    EXPECT_EQ(v, -3.0f) << "a new run starts from the mixer's defaults";
}

TEST_F(AudioTest, ListenerVolumeIsClampedAndPerRun) {
    AudioListener::SetVolume(2.0f);
    EXPECT_EQ(AudioListener::volume(), 1.0f);
    // Both values differ from the defaults, so the checks after the restart can tell that they
    // were reset.
    AudioListener::SetVolume(0.25f);
    AudioListener::SetPause(true);
    h.Restart();
    EXPECT_EQ(AudioListener::volume(), 1.0f);
    EXPECT_FALSE(AudioListener::pause());
}

}  // namespace
