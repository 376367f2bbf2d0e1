#pragma once
// The game's audio service: a looping music source, a pool of sound sources that grows on
// demand, five named interface sounds, and the sound and music switches (settings "soundOn",
// "musicOn", 1 = on) applied through the mixer's "musicvol" and "soundvol" (0 dB or -80 dB).
// Sounds play on muted rather than not at all: callers never check the switches.
#include <deque>
#include <map>
#include <set>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"
#include "game/core/IInitializable.h"

namespace game {

class AudioManager : public Behaviour, public IInitializable {
public:
    enum class SoundType { buttonClick = 0, dailyGift = 1, getCouns = 2, swish = 3, snap = 4 };

    Ref<AudioSource> audioSource;
    Ref<AudioSource> musicSource;
    AudioMixer masterMixer;
    AudioMixerGroup musicGroup;
    AudioMixerGroup soundGroup;
    AudioClip music;
    AudioClip musicJoe, musicSmithAndJoeVWho, musicBetty, musicFitness, musicCaptainMary, musicHighSchool,
        musicEddie, musicParty, musicBubbaNeedsFriends, musicQuestForZorbelDragon;
    AudioClip buttonClickSound, dailyGiftSound, getCoinsSound, swishSound, snapSound;
    std::map<SoundType, AudioClip> sounds;
    std::vector<Ref<AudioSource>> inUseSources;
    std::deque<Ref<AudioSource>> availableSources;
    std::set<ObjectId> stopAuto;

    static AudioManager* instance();

    bool SoundOn() const;
    void SetSoundOnValue(bool on);
    bool MusicOn() const;
    void SetMusicOnValue(bool on);
    // Change the switch only when it differs (the settings screen).
    void SetSoundOn(bool on);
    void SetMusicOn(bool on);

    void PlaySound(SoundType sound);
    static void PlaySnap();
    // Plays a clip on a pooled source; with stopOnSceneChange it stops at the next scene load
    // through the game's scene loaders.
    void Play(const AudioClip& clip, bool stopOnSceneChange);
    void Stop(const AudioClip& clip);
    // Stops and frees the sources marked to stop on a scene change.
    void StopAll();
    void PlayMusic(const AudioClip& clip);
    void StartMusic();
    void MuteMusic(bool mute);
    void MusicSoundLevel(float soundLevel);

protected:
    void Awake() override;
    void Start() override;

private:
    void SetSoundSettings();
    AudioSource* AddPooledSource(const AudioMixerGroup& group);
};

// A private sound pool of one object (bound to animation or interface events by scene data).
class AudioSourcePooled : public Behaviour {
public:
    std::vector<Ref<AudioSource>> inUseSources;
    std::deque<Ref<AudioSource>> availableSources;
    void Play(const AudioClip& clip);
};

// Lets an animation event play a sound.
class AnimatorAudioPlayer : public Behaviour {
public:
    void PlayAudio(const AudioClip& audioClip);
};

}  // namespace game
