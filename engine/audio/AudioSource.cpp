/*
 * Keeps a play clock for one main clip and a list of one-shots, and reports starts, stops and ends
 * to the AudioSystem journal. Going live registers the source, after which the system calls
 * Advance each frame; going dark stops the sounds and unregisters it. Play, Stop and Advance all
 * work on playback_, whose single paused flag holds the main clip and the one-shots alike.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {
// Frame times summed in floats land a hair short of a clip's length.
constexpr double kEndTolerance = 1e-5;

using Kind = AudioJournalEntry::Kind;

AudioSystem& SourceAudio() { return Engine::Current().GetSystem<AudioSystem>(); }
}  // namespace

void AudioSource::SetVolume(float volume) { volume_ = Mathf::Clamp01(volume); }

bool AudioSource::CanPlay(const char* what) const {
    if (isLive()) return true;
    base::Log::Warningf("AudioSource on '{}': can not {} while disabled or inactive", name(), what);
    return false;
}

void AudioSource::Play() {
    if (!clip || !CanPlay("play")) return;
    // Replaces a running main clip without a Stop entry; one-shots go on.
    playback_.main = Sound{clip, 0.0, 1.0f, false};
    playback_.paused = false;
    SourceAudio().Record(Kind::Play, *this, clip.name(), false, 1.0f);
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
    if (!oneShot || !CanPlay("play a one-shot")) return;
    playback_.oneShots.push_back(Sound{oneShot, 0.0, volumeScale, true});
    SourceAudio().Record(Kind::Play, *this, oneShot.name(), true, volumeScale);
}

void AudioSource::Stop() { StopAll(); }

void AudioSource::StopAll() {
    std::optional<Sound> main = std::move(playback_.main);
    std::vector<Sound> oneShots = std::move(playback_.oneShots);
    // Moving from an optional leaves it engaged, so reset() is needed for isPlaying() to turn
    // false.
    playback_.main.reset();
    playback_.oneShots.clear();
    playback_.paused = false;
    if (!main && oneShots.empty()) return;
    AudioSystem& audio = SourceAudio();
    if (main) audio.Record(Kind::Stop, *this, main->clip.name(), false, 1.0f);
    for (const Sound& s : oneShots) audio.Record(Kind::Stop, *this, s.clip.name(), true, s.volumeScale);
}

void AudioSource::Pause() { playback_.paused = true; }

void AudioSource::UnPause() { playback_.paused = false; }

bool AudioSource::isPlaying() const {
    return !playback_.paused && (playback_.main || !playback_.oneShots.empty());
}

float AudioSource::time() const { return playback_.main ? static_cast<float>(playback_.main->time) : 0.0f; }

void AudioSource::SetTime(float seconds) {
    if (!playback_.main) return;
    playback_.main->time = std::clamp(static_cast<double>(seconds), 0.0, static_cast<double>(playback_.main->clip.length()));
}

void AudioSource::EngineActivated() {
    SourceAudio().Register(this);
    if (playOnAwake) Play();
}

void AudioSource::EngineDeactivated() {
    StopAll();
    SourceAudio().Unregister(this);
}

void AudioSource::Advance(AudioSystem& system, double scaledDelta, double unscaledDelta, bool listenerPaused) {
    if (playback_.paused || (listenerPaused && !ignoreListenerPause)) return;
    // Negative pitch counts as 0 and so holds the clock. Pitch 2 with a 0.02 s frame gives a step
    // of 0.04 s.
    const double step = (ignoreListenerPause ? unscaledDelta : scaledDelta) * std::max(pitch, 0.0f);
    if (step <= 0.0) return;
    if (playback_.main) {
        Sound& s = *playback_.main;
        const double length = s.clip.length();
        s.time += step;
        if (loop) {
            // Keeps the overshoot: at length 1.0, 0.98 + 0.04 wraps to 0.02. A length of 0 is left
            // out because fmod would give NaN.
            if (length > 0.0) s.time = std::fmod(s.time, length);
        } else if (s.time >= length - kEndTolerance) {
            // Copied because reset() destroys the Sound that s refers to.
            std::string name = s.clip.name();
            playback_.main.reset();
            system.Record(Kind::End, *this, name, false, 1.0f);
        }
    }
    for (size_t i = 0; i < playback_.oneShots.size();) {
        Sound& s = playback_.oneShots[i];
        s.time += step;
        if (s.time >= s.clip.length() - kEndTolerance) {
            // Moved out before the erase, after which s would refer to the next sound. That sound
            // slides into slot i, so the index stays put.
            Sound ended = std::move(s);
            playback_.oneShots.erase(playback_.oneShots.begin() + static_cast<std::ptrdiff_t>(i));
            system.Record(Kind::End, *this, ended.clip.name(), true, ended.volumeScale);
        } else {
            ++i;
        }
    }
}

}  // namespace engine
