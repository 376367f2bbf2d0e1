#pragma once
// The level fixture of the story PromDates.
#include <string>
#include <string_view>

#include "base/Log.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/kit/DraggableItem.h"
#include "testkit/LevelTest.h"

namespace promdatestest {

class PromDatesLevelTest : public testkit::LevelTestOf<game::Story::PromDates> {
protected:
    // Opens the level and runs its first frame, so that the level has started (its listeners
    // wired, its start event sent) before a test looks or moves.
    void Open(int index) {
        LevelTestOf::Open(index);
        h.Step();
    }
    // How often a clip has started since the harness started.
    int Played(const char* clip) { return h.engine().GetSystem<engine::AudioSystem>().PlayCount(clip); }
    // A picture's image is switched on (its object may still be hidden).
    bool On(const char* name) { return h.Get(name).GetComponent<engine::Image>()->enabled(); }
    // The object of that name that is on screen (the first of several alike), else any.
    engine::GameObject& Object(const char* name) {
        if (engine::GameObject* go = engine::GameObject::Find(name)) return *go;
        return h.Get(name);
    }
    // An element's world position in x and y.
    engine::Vector2 World(const char* name) {
        const engine::Vector3 p = Object(name).transform()->position();
        return {p.x, p.y};
    }
    // Puts an element at another's world position plus an offset in world units, and lets the
    // physics see it there.
    void PlaceAt(const char* name, const char* target, engine::Vector2 offset = {}) {
        const engine::Vector2 p = World(target) + offset;
        Object(name).transform()->SetPosition({p.x, p.y, 0.0f});
        h.Steps(2);
    }
    // Lets go of a drag helper as a lifted finger would.
    void Release(const char* name) { Object(name).GetComponent<game::DraggableItem>()->OnPointerUp(nullptr); }
    // How many log lines say exactly this.
    int Logged(std::string_view line) {
        int n = 0;
        for (const base::LogEntry& e : h.log().Entries())
            if (e.message == line) ++n;
        return n;
    }
    // The audio service's music: its volume and the clip that plays.
    float MusicVolume() { return game::AudioManager::instance()->musicSource->volume(); }
    std::string MusicClip() { return game::AudioManager::instance()->musicSource->clip.name(); }
};

}  // namespace promdatestest
