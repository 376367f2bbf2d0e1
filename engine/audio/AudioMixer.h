#pragma once
// Mixers and their groups are editor assets: a mixer has named groups that sources output to,
// and float parameters in decibels exposed by name ("musicvol", "soundvol"). The layout is
// fixed data shared by the whole process; the parameter values belong to the running engine,
// so every run starts from the layout's defaults.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/Assets.h"

namespace engine {

class AudioMixer;
struct AudioMixerData;

struct AudioMixerGroupData {
    std::string name;
    std::weak_ptr<const AudioMixerData> mixer;
};

// A group of a mixer (a bus that sources output to). A default group is "none".
class AudioMixerGroup : public AssetHandle<AudioMixerGroupData> {
public:
    using AssetHandle::AssetHandle;
    AudioMixer audioMixer() const;
};

struct AudioMixerLayout {
    std::vector<std::string> groups;
    // Exposed parameters with their default values in dB.
    std::vector<std::pair<std::string, float>> exposedParameters;
};

struct AudioMixerData {
    std::string name;
    std::vector<AudioMixerGroup> groups;
    std::vector<std::pair<std::string, float>> parameters;
};

class AudioMixer : public AssetHandle<AudioMixerData> {
public:
    using AssetHandle::AssetHandle;
    // The mixer of this name, made with the layout on first use (later layouts are ignored, as
    // with the other named assets: keep one helper that names the layout).
    static AudioMixer Named(std::string_view name, const AudioMixerLayout& layout = {});

    // The group of this name, or none.
    AudioMixerGroup FindGroup(std::string_view name) const;
    const std::vector<AudioMixerGroup>& groups() const;

    // Exposed parameters of the running engine, in dB; false (and nothing set) for a name the
    // mixer does not expose, or for no mixer.
    bool SetFloat(std::string_view name, float decibels) const;
    bool GetFloat(std::string_view name, float& decibels) const;
};

}  // namespace engine
