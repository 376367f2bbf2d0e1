#pragma once
// The listener: the master volume and the global pause of sources. Headless the component
// itself does nothing; its statics belong to the running engine.
#include "engine/core/Behaviour.h"

namespace engine {

class AudioListener : public Behaviour {
public:
    static float volume();
    // Clamped to 0..1.
    static void SetVolume(float volume);
    static bool pause();
    // Holds every source that does not ignore the listener pause.
    static void SetPause(bool paused);
};

}  // namespace engine
