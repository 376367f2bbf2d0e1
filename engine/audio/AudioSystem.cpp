/*
 * Walks the registered sources in BeginFrame to advance their clocks, and collects what they
 * report through Record into a journal that the query methods scan. Sources add and remove
 * themselves as they go live or dark. Mixer values set during this run lie over the layout's
 * defaults, keyed by the address of the mixer data, so the shared asset is not touched.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace engine {

AudioSystem::AudioSystem(Engine& engine) : engine_(engine) {}

void AudioSystem::Register(AudioSource* source) {
    // Compared by id to keep one entry per source; a second would advance its clock twice a frame.
    for (const Ref<AudioSource>& s : sources_)
        if (s.id() == source->id()) return;
    sources_.emplace_back(source);
}

void AudioSystem::Unregister(AudioSource* source) {
    std::erase_if(sources_, [&](const Ref<AudioSource>& s) { return s.id() == source->id(); });
}

void AudioSystem::BeginFrame() {
    const TimeState& t = engine_.time();
    std::erase_if(sources_, [](const Ref<AudioSource>& s) { return !s; });
    // The loop runs over a copy, so a change to sources_ during it can't invalidate the iteration.
    std::vector<Ref<AudioSource>> snapshot = sources_;
    for (const Ref<AudioSource>& ref : snapshot)
        if (AudioSource* s = ref.get(); s && s->isLive()) s->Advance(*this, t.deltaTime, t.unscaledDeltaTime, listenerPaused_);
}

void AudioSystem::Record(AudioJournalEntry::Kind kind, AudioSource& source, const std::string& clip, bool oneShot,
                         float volumeScale) {
    AudioJournalEntry e;
    e.kind = kind;
    e.clip = clip;
    e.source = &source;
    e.sourceName = source.name();
    e.oneShot = oneShot;
    // Volume 0.5 with a scale of 0.5 records 0.25. Mute is noted separately, and listener and
    // mixer levels are not factored in.
    e.volume = source.volume() * volumeScale;
    e.mute = source.mute;
    e.group = source.outputAudioMixerGroup.name();
    e.time = engine_.time().time;
    e.frame = engine_.time().frameCount;
    journal_.push_back(std::move(e));
}

int AudioSystem::PlayCount(std::string_view clip) const {
    return static_cast<int>(std::count_if(journal_.begin(), journal_.end(), [&](const AudioJournalEntry& e) {
        return e.kind == AudioJournalEntry::Kind::Play && e.clip == clip;
    }));
}

std::vector<std::string> AudioSystem::PlayedClips() const {
    std::vector<std::string> out;
    for (const AudioJournalEntry& e : journal_)
        if (e.kind == AudioJournalEntry::Kind::Play) out.push_back(e.clip);
    return out;
}

bool AudioSystem::IsClipPlaying(std::string_view clip) const {
    for (const Ref<AudioSource>& ref : sources_) {
        const AudioSource* s = ref.get();
        // A source held by its own Pause() is skipped here, while one held by the listener pause
        // still counts.
        if (!s || !s->isLive() || !s->isPlaying()) continue;
        if (s->playback_.main && s->playback_.main->clip.name() == clip) return true;
        for (const auto& one : s->playback_.oneShots)
            if (one.clip.name() == clip) return true;
    }
    return false;
}

bool AudioSystem::SetMixerFloat(const AudioMixerData& mixer, std::string_view name, float value) {
    auto exposed = std::find_if(mixer.parameters.begin(), mixer.parameters.end(),
                                [&](const auto& p) { return p.first == name; });
    if (exposed == mixer.parameters.end()) return false;
    mixerValues_[&mixer][exposed->first] = value;
    return true;
}

bool AudioSystem::GetMixerFloat(const AudioMixerData& mixer, std::string_view name, float& value) const {
    auto exposed = std::find_if(mixer.parameters.begin(), mixer.parameters.end(),
                                [&](const auto& p) { return p.first == name; });
    if (exposed == mixer.parameters.end()) return false;
    // The layout default goes in first and is replaced if this run has set a value: default -10,
    // set to -20, reads -20. For an unknown name, value is left untouched.
    value = exposed->second;
    if (auto m = mixerValues_.find(&mixer); m != mixerValues_.end())
        if (auto v = m->second.find(name); v != m->second.end()) value = v->second;
    return true;
}

}  // namespace engine
