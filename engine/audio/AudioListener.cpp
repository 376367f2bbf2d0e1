/*
 * Forwards the static listener calls to fields of the current engine's AudioSystem, which is
 * looked up anew on each call, so volume and pause follow whichever engine is current.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {
AudioSystem& ListenerAudio() { return Engine::Current().GetSystem<AudioSystem>(); }
}  // namespace

float AudioListener::volume() { return ListenerAudio().listenerVolume_; }
void AudioListener::SetVolume(float volume) { ListenerAudio().listenerVolume_ = Mathf::Clamp01(volume); }
bool AudioListener::pause() { return ListenerAudio().listenerPaused_; }
void AudioListener::SetPause(bool paused) { ListenerAudio().listenerPaused_ = paused; }

}  // namespace engine
