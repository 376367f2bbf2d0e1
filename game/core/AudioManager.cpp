/*
 * Plays sounds on pooled sources and music on one separate source, and mirrors the stored switches
 * into the mixer. A source moves from availableSources to inUseSources when it plays, and comes
 * back when a later Play finds it finished or StopAll stops it. Awake must run first, as it sets
 * the single instance, the sound map and the music source. AudioSourcePooled uses the same two
 * pool helpers with queues of its own.
 */
#include "game/core/AudioManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/GameManager.h"

namespace game {

using engine::PlayerPrefs;

namespace {
Ref<AudioManager> g_instance;
engine::StaticState resetAudio{[] { g_instance = nullptr; }};

// Moves sources that have finished back to the free queue.
template <class Pool, class OnFree>
void Recycle(std::vector<Ref<AudioSource>>& inUse, Pool& available, OnFree onFree) {
    // Runs backwards so that erasing an entry does not shift those still to be visited. With A
    // playing, B finished and C destroyed, C is dropped, B moves to the free queue and A stays.
    for (size_t k = inUse.size(); k-- > 0;) {
        AudioSource* s = inUse[k].get();
        if (s && s->isPlaying()) continue;
        if (s) {
            available.push_back(inUse[k]);
            onFree(s);
        }
        inUse.erase(inUse.begin() + static_cast<std::ptrdiff_t>(k));
    }
}

// The first free source that still exists.
AudioSource* TakeFree(std::deque<Ref<AudioSource>>& available) {
    // Entries whose source was destroyed are popped and forgotten on the way; null means the
    // caller has to make a new source.
    while (!available.empty()) {
        AudioSource* s = available.front().get();
        available.pop_front();
        if (s) return s;
    }
    return nullptr;
}
}  // namespace

AudioManager* AudioManager::instance() { return g_instance.get(); }

void AudioManager::Awake() {
    // A second manager, for instance from a scene loaded again, removes its own object and leaves
    // the first one in charge.
    if (g_instance && g_instance.get() != this) {
        Object::Destroy(gameObject());
        return;
    }
    g_instance = this;
    Object::DontDestroyOnLoad(gameObject());
    sounds = {{SoundType::buttonClick, buttonClickSound},
              {SoundType::dailyGift, dailyGiftSound},
              {SoundType::getCouns, getCoinsSound},
              {SoundType::swish, swishSound},
              {SoundType::snap, snapSound}};
    // Neither this source nor the music source enters the pool queues, so Recycle and StopAll
    // never touch them.
    audioSource = AddPooledSource(soundGroup);
    AudioSource* m = AddPooledSource(musicGroup);
    m->loop = true;
    m->clip = music;
    musicSource = m;
}

void AudioManager::Start() {
    // A duplicate turned away in Awake must not set the mixer or report itself ready.
    if (g_instance.get() != this) return;
    SetSoundSettings();
    RaiseScriptIsReady();
}

bool AudioManager::SoundOn() const { return PlayerPrefs::GetInt("soundOn", 1) == 1; }
bool AudioManager::MusicOn() const { return PlayerPrefs::GetInt("musicOn", 1) == 1; }

void AudioManager::SetSoundOnValue(bool on) {
    // Stored first, because SetSoundSettings reads the switch back from PlayerPrefs.
    PlayerPrefs::SetInt("soundOn", on ? 1 : 0);
    SetSoundSettings();
}

void AudioManager::SetMusicOnValue(bool on) {
    PlayerPrefs::SetInt("musicOn", on ? 1 : 0);
    SetSoundSettings();
}

void AudioManager::SetSoundOn(bool on) {
    if (on != SoundOn()) SetSoundOnValue(on);
}

void AudioManager::SetMusicOn(bool on) {
    if (on != MusicOn()) SetMusicOnValue(on);
}

void AudioManager::SetSoundSettings() {
    masterMixer.SetFloat("musicvol", MusicOn() ? 0.0f : -80.0f);
    masterMixer.SetFloat("soundvol", SoundOn() ? 0.0f : -80.0f);
}

void AudioManager::PlaySound(SoundType sound) {
    auto it = sounds.find(sound);
    // A type missing from the map gives an empty clip, which Play ignores.
    Play(it == sounds.end() ? AudioClip() : it->second, false);
}

void AudioManager::PlaySnap() {
    if (AudioManager* am = instance()) am->PlaySound(SoundType::snap);
}

AudioSource* AudioManager::AddPooledSource(const AudioMixerGroup& group) {
    AudioSource* s = gameObject()->AddComponent<AudioSource>();
    s->outputAudioMixerGroup = group;
    s->playOnAwake = false;
    return s;
}

void AudioManager::Play(const AudioClip& clip, bool stopOnSceneChange) {
    if (!clip) return;
    // Recycling before taking a source keeps the pool as small as the overlap allows: three sounds
    // at once need three sources, and a later sound reuses one of them. The callback drops the old
    // scene-change mark.
    Recycle(inUseSources, availableSources, [this](AudioSource* s) { stopAuto.erase(s->id()); });
    AudioSource* source = TakeFree(availableSources);
    if (!source) source = AddPooledSource(soundGroup);
    // The mark belongs to this one play, so it is set or cleared each time a source is reused.
    if (stopOnSceneChange) stopAuto.insert(source->id());
    else stopAuto.erase(source->id());
    inUseSources.emplace_back(source);
    source->clip = clip;
    source->Play();
}

// Stops every playing copy of the clip. The sources stay in inUseSources until the next Play
// recycles them.
void AudioManager::Stop(const AudioClip& clip) {
    for (auto& ref : inUseSources)
        if (AudioSource* s = ref.get(); s && s->clip == clip && s->isPlaying()) s->Stop();
}

void AudioManager::StopAll() {
    for (size_t k = inUseSources.size(); k-- > 0;) {
        AudioSource* s = inUseSources[k].get();
        if (!s) {
            inUseSources.erase(inUseSources.begin() + static_cast<std::ptrdiff_t>(k));
            continue;
        }
        // Unmarked sounds play on through the scene change.
        if (!stopAuto.count(s->id())) continue;
        stopAuto.erase(s->id());
        s->Stop();
        availableSources.push_back(inUseSources[k]);
        inUseSources.erase(inUseSources.begin() + static_cast<std::ptrdiff_t>(k));
    }
}

void AudioManager::PlayMusic(const AudioClip& clip) {
    // The clip set in Awake counts as current even before it has been started, so asking for it
    // here does nothing; StartMusic is what starts it.
    if (!musicSource || musicSource->clip == clip) return;
    musicSource->Stop();
    musicSource->clip = clip;
    musicSource->Play();
}

void AudioManager::StartMusic() {
    if (musicSource) musicSource->Play();
}

void AudioManager::MuteMusic(bool mute) {
    if (musicSource) musicSource->mute = mute;
}

void AudioManager::MusicSoundLevel(float soundLevel) {
    // Acts on the source and not on the mixer, so raising the level does not undo a switched-off
    // music setting.
    if (musicSource) musicSource->SetVolume(soundLevel);
}

void AudioSourcePooled::Play(const AudioClip& clip) {
    if (!clip) return;
    Recycle(inUseSources, availableSources, [](AudioSource*) {});
    AudioSource* source = TakeFree(availableSources);
    if (!source) {
        source = gameObject()->AddComponent<AudioSource>();
        source->playOnAwake = false;
        // The mixer group is chosen only when a source is made; reused sources keep theirs.
        if (GameManager* gm = GameManager::instance()) source->outputAudioMixerGroup = gm->soundMixer;
    }
    inUseSources.emplace_back(source);
    source->clip = clip;
    source->Play();
}

void AnimatorAudioPlayer::PlayAudio(const AudioClip& audioClip) { ExtensionMethods::Play(audioClip, false); }

}  // namespace game
