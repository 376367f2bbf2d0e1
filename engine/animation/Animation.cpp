/*
 * Plays one animation clip at a time and fires the events the clip passes. Activation registers
 * the component with the animation system, Tick advances the playback, and the epoch counter tells
 * a running Tick that a callback has started or stopped a clip.
 */
#include "engine/animation/Animation.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/ClipPlayback.h"
#include "engine/core/Engine.h"

namespace engine {

bool Animation::Play() { return Play(clip.name); }

bool Animation::Play(std::string_view clipName) {
    if (clipName.empty() || !isLive()) return false;
    // The default clip wins over a clip of the same name in the list.
    if (clip.name == clipName) return StartClip(clip);
    for (const AnimationClip& c : clips)
        if (c.name == clipName) return StartClip(c);
    return false;
}

bool Animation::StartClip(const AnimationClip& c) {
    playback_.clip = c;
    playback_.time = 0.0;
    // Lets the first Tick include marks at time 0.
    playback_.fresh = true;
    ++playback_.epoch;
    return true;
}

void Animation::Stop() {
    playback_.clip.reset();
    ++playback_.epoch;
}

bool Animation::IsPlaying(std::string_view clipName) const {
    return playback_.clip && playback_.clip->name == clipName;
}

void Animation::EngineActivated() {
    Engine::Current().GetSystem<AnimationSystem>().Add(this);
    if (playAutomatically) Play();
}

void Animation::EngineDeactivated() {
    Stop();
    Engine::Current().GetSystem<AnimationSystem>().Remove(this);
}

void Animation::Tick(float deltaTime) {
    if (!playback_.clip) return;
    // Callbacks may start another clip: walk a copy of this one.
    const AnimationClip playing = *playback_.clip;
    const double from = playback_.time;
    const double to = from + std::max(0.0, static_cast<double>(deltaTime));
    const bool includeStart = playback_.fresh;
    playback_.fresh = false;
    // Stored before the events fire, so a callback's restart at 0 is not overwritten.
    playback_.time = to;
    const unsigned epoch = playback_.epoch;
    for (const detail::ClipMark& mark : detail::MarksBetween(playing, from, to, includeStart)) {
        if (!mark.event) continue;
        events_.Fire(*mark.event, this);
        // If a callback calls Play, epoch 5 becomes 6 and the old clip's remaining events are
        // dropped.
        if (playback_.epoch != epoch || !isLive()) return;
    }
    if (detail::ClipFinished(playing, to)) Stop();
}

}  // namespace engine
