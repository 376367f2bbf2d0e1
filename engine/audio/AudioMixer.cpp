/*
 * Builds mixers once per name and keeps them in a process-wide map, while parameter reads and
 * writes go to the current engine's AudioSystem. Groups are created with their mixer and point
 * back to it, so a source's group can lead to its mixer.
 */
#include "engine/audio/AudioMixer.h"

#include <map>
#include <mutex>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {
std::mutex g_mutex;
std::map<std::string, std::shared_ptr<const AudioMixerData>, std::less<>>& MixerCatalogue() {
    static std::map<std::string, std::shared_ptr<const AudioMixerData>, std::less<>> mixers;
    return mixers;
}
}  // namespace

AudioMixer AudioMixer::Named(std::string_view name, const AudioMixerLayout& layout) {
    // Held through the build as well, so two threads asking for a new name can't each make a mixer
    // with its own identity.
    std::lock_guard lock(g_mutex);
    auto& mixers = MixerCatalogue();
    if (auto it = mixers.find(name); it != mixers.end()) return AudioMixer(it->second);
    auto data = std::make_shared<AudioMixerData>();
    data->name = std::string(name);
    for (const std::string& group : layout.groups) {
        auto g = std::make_shared<AudioMixerGroupData>();
        g->name = group;
        // A weak link back: the mixer owns its groups, so a shared one would form a cycle that is
        // never freed.
        g->mixer = data;
        data->groups.emplace_back(std::move(g));
    }
    data->parameters = layout.exposedParameters;
    mixers.emplace(std::string(name), data);
    return AudioMixer(std::move(data));
}

AudioMixerGroup AudioMixer::FindGroup(std::string_view name) const {
    for (const AudioMixerGroup& g : groups())
        if (g.name() == name) return g;
    return {};
}

const std::vector<AudioMixerGroup>& AudioMixer::groups() const {
    static const std::vector<AudioMixerGroup> none;
    return data_ ? data_->groups : none;
}

bool AudioMixer::SetFloat(std::string_view name, float decibels) const {
    if (!data_) return false;
    return Engine::Current().GetSystem<AudioSystem>().SetMixerFloat(*data_, name, decibels);
}

bool AudioMixer::GetFloat(std::string_view name, float& decibels) const {
    if (!data_) return false;
    return Engine::Current().GetSystem<AudioSystem>().GetMixerFloat(*data_, name, decibels);
}

AudioMixer AudioMixerGroup::audioMixer() const {
    return data_ ? AudioMixer(data_->mixer.lock()) : AudioMixer();
}

}  // namespace engine
