#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {
AudioSystem& Audio() { return Engine::Current().GetSystem<AudioSystem>(); }
}  // namespace

float AudioListener::volume() { return Audio().listenerVolume_; }
void AudioListener::SetVolume(float volume) { Audio().listenerVolume_ = Mathf::Clamp01(volume); }
bool AudioListener::pause() { return Audio().listenerPaused_; }
void AudioListener::SetPause(bool paused) { Audio().listenerPaused_ = paused; }

}  // namespace engine
