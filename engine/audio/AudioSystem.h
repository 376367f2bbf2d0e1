#pragma once
// Advances the sources' play time at the start of each frame and journals what played,
// stopped and ran out, for tests. Also holds this run's mixer parameter values and the
// listener's volume and pause.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {

class AudioSource;
struct AudioMixerData;

struct AudioJournalEntry {
    enum class Kind {
        Play,  // started (a restart counts as a start)
        Stop,  // stopped by a call, or by its source going dark
        End,   // ran to the end of its clip
    };
    Kind kind = Kind::Play;
    std::string clip;
    Ref<AudioSource> source;
    std::string sourceName;  // the source's object, as it was named then
    bool oneShot = false;
    float volume = 1.0f;     // the source's volume (times the scale of a one-shot)
    bool mute = false;
    std::string group;       // output mixer group, empty when none
    double time = 0.0;       // game time of the frame
    int frame = 0;
};

class AudioSystem : public EngineSystem {
public:
    explicit AudioSystem(Engine& engine);

    void BeginFrame() override;

    const std::vector<AudioJournalEntry>& journal() const { return journal_; }
    void ClearJournal() { journal_.clear(); }
    // Starts of this clip (one-shots included) in the journal.
    int PlayCount(std::string_view clip) const;
    // Names of the clips started, in order.
    std::vector<std::string> PlayedClips() const;
    // Some live source sounds this clip now.
    bool IsClipPlaying(std::string_view clip) const;

private:
    friend class AudioSource;
    friend class AudioMixer;
    friend class AudioListener;
    void Register(AudioSource* source);
    void Unregister(AudioSource* source);
    void Record(AudioJournalEntry::Kind kind, AudioSource& source, const std::string& clip, bool oneShot,
                float volumeScale);
    bool SetMixerFloat(const AudioMixerData& mixer, std::string_view name, float value);
    bool GetMixerFloat(const AudioMixerData& mixer, std::string_view name, float& value) const;

    Engine& engine_;
    std::vector<Ref<AudioSource>> sources_;
    std::vector<AudioJournalEntry> journal_;
    std::map<const AudioMixerData*, std::map<std::string, float, std::less<>>> mixerValues_;
    float listenerVolume_ = 1.0f;
    bool listenerPaused_ = false;
};

}  // namespace engine
