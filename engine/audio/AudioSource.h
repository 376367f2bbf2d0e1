#pragma once
// A sound source. Headless nothing is heard: a source keeps the clock of what it plays, so
// isPlaying() reads as on a device (true until the clip's length has run out), and the audio
// system journals every start, stop and end for tests.
//
// Play time runs on game time (time scale 0 holds it), or on unscaled time for a source that
// ignores the listener pause; pitch speeds it up. A looping source plays until stopped. While
// the listener is paused, sources that do not ignore the pause hold (and still count as
// playing). The clip is taken when Play is called: assigning `clip` later affects the next Play.
// A source plays only while live (enabled on an active object); going dark stops it, and a
// play-on-awake source starts each time it goes live.
#include <optional>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Behaviour.h"

namespace engine {

class AudioSystem;

class AudioSource : public Behaviour {
public:
    AudioClip clip;
    bool loop = false;
    bool playOnAwake = true;
    bool mute = false;
    bool ignoreListenerPause = false;
    float pitch = 1.0f;
    AudioMixerGroup outputAudioMixerGroup;

    float volume() const { return volume_; }
    // Clamped to 0..1.
    void SetVolume(float volume);

    // Starts `clip` from its beginning (restarts it when it plays; resumes nothing paused).
    void Play();
    // Plays a clip over whatever plays, at volume * volumeScale; it does not loop and is not
    // the source's clip.
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1.0f);
    // Stops the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    // The clip or a one-shot is sounding (not paused, time not run out).
    bool isPlaying() const;
    // Position in the playing clip in seconds (0 when it does not play).
    float time() const;
    // Moves within the playing clip (clamped to its length).
    void SetTime(float seconds);

protected:
    void EngineActivated() override;
    void EngineDeactivated() override;

private:
    friend class AudioSystem;
    struct Sound {
        AudioClip clip;
        double time = 0.0;
        float volumeScale = 1.0f;
        bool oneShot = false;
    };
    // Playback belongs to this source only: a clone starts silent.
    struct Playback {
        std::optional<Sound> main;
        std::vector<Sound> oneShots;
        bool paused = false;
        Playback() = default;
        Playback(const Playback&) {}
        Playback& operator=(const Playback&) { return *this; }
    };
    bool CanPlay(const char* what) const;
    void StopAll();
    // Advances play time; ends what ran out.
    void Advance(AudioSystem& system, double scaledDelta, double unscaledDelta, bool listenerPaused);

    float volume_ = 1.0f;
    Playback playback_;
};

}  // namespace engine
