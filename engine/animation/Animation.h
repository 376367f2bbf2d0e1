#pragma once
// The simple legacy player: a default clip and more by name. It plays its clip each time it
// goes live (when playAutomatically), fires the clip's events through the callbacks bound
// here, and stops at the end of a clip that does not loop. Updated with the animators, on game
// time. Animated property values are not modelled (see AnimationEvent.h).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationEvent.h"
#include "engine/core/Behaviour.h"

namespace engine {

class Animation : public Behaviour {
public:
    AnimationClip clip;                // the default clip
    std::vector<AnimationClip> clips;  // further clips, by name
    bool playAutomatically = true;

    // Plays the default clip, or the clip of that name, from its start; false when there is no
    // such clip or the player is not live.
    bool Play();
    bool Play(std::string_view clipName);
    void Stop();
    bool isPlaying() const { return playback_.clip.has_value(); }
    bool IsPlaying(std::string_view clipName) const;

    AnimationEventBindings& events() { return events_; }
    template <class... A>
    void BindEvent(std::string functionName, A&&... callback) {
        events_.Bind(std::move(functionName), std::forward<A>(callback)...);
    }

protected:
    void EngineActivated() override;
    void EngineDeactivated() override;

private:
    friend class AnimationSystem;
    // Playback belongs to this player only: a clone starts still.
    struct Playback {
        std::optional<AnimationClip> clip;
        double time = 0.0;
        bool fresh = true;
        unsigned epoch = 0;
        Playback() = default;
        Playback(const Playback&) {}
        Playback& operator=(const Playback&) { return *this; }
    };
    bool StartClip(const AnimationClip& c);
    void Tick(float deltaTime);

    AnimationEventBindings events_;
    Playback playback_;
};

}  // namespace engine
