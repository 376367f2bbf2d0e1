#pragma once
// The level fixture of an actor story (AgentBubba's and the later ones): the story's levels, their
// actors and task lists.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Vector3.h"
#include "engine/storage/SettingsStore.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "testkit/LevelTest.h"

namespace agentbubbatest {

template <game::Story S>
class ActorLevelTest : public testkit::LevelTest {
protected:
    ActorLevelTest() : LevelTest(S) {}
    // Opens the level and runs its first frame (the actors' start).
    void Open(int index) {
        LevelTest::Open(index);
        h.Step();
    }
    // The open level's task list.
    static std::vector<std::string>& TaskList() { return LevelOf<game::LevelTaskOfficer>().taskList; }
    // The touchable object of that name.
    game::InteractibleObjectActor& Object(const char* name) {
        return *h.Get(name).GetComponent<game::InteractibleObjectActor>();
    }
    // Every actor of the type in the open level, each with its scene references set.
    template <class T>
    static testing::AssertionResult ReferencesSet(int expected = 1) {
        auto actors = engine::FindObjectsOfType<T>(true);
        if (static_cast<int>(actors.size()) != expected)
            return testing::AssertionFailure() << actors.size() << " actors, not " << expected;
        for (T* actor : actors)
            if (!actor->ReferencesSet())
                return testing::AssertionFailure() << actor->gameObject()->name() << " misses a reference";
        return testing::AssertionSuccess();
    }
    // The level is lost within `limit` and its cross comes `delay` seconds after the loss.
    testing::AssertionResult LostWithCrossAfter(float delay, float limit) {
        if (!Lost(limit)) return testing::AssertionFailure() << "not lost within " << limit << " s";
        if (EffectCame(delay - 0.05f)) return testing::AssertionFailure() << "the cross came before " << delay << " s";
        if (!EffectCame(0.1f)) return testing::AssertionFailure() << "no cross " << delay << " s after the loss";
        return testing::AssertionSuccess();
    }
    int Played(const char* clip) { return h.engine().GetSystem<engine::AudioSystem>().PlayCount(clip); }
    bool Playing(const char* clip) { return h.engine().GetSystem<engine::AudioSystem>().IsClipPlaying(clip); }
    void SoundOff() { h.settings().SetInt("soundOn", 0); }
    float Z(const char* name) { return h.Get(name).transform()->eulerAngles().z; }
    engine::Vector3 Position(const char* name) { return h.Get(name).transform()->position(); }
    engine::Vector3 Scale(const char* name) { return h.Get(name).transform()->localScale(); }
    // Where an object is on screen, as a finger's point.
    engine::Vector2 Flat(const char* name) {
        const engine::Vector3 p = Position(name);
        return {p.x, p.y};
    }
    // A finger pressed at `from` (screen pixels), moved by `step` every frame for `frames` frames,
    // then lifted unless told not to.
    void Slide(engine::Vector2 from, engine::Vector2 step, int frames, bool lift = true) {
        auto& in = engine::InputSystem::Current();
        in.PressTouch(0, from);
        h.Step();
        for (int i = 0; i < frames; ++i) {
            from += step;
            in.MoveTouch(0, from);
            h.Step();
        }
        if (!lift) return;
        in.ReleaseTouch(0);
        h.Steps(2);
    }
    // How far apart two objects are on screen, whatever their parents.
    float Apart(const char* a, const char* b) {
        return engine::Vector3::Distance(h.Get(a).transform()->position(), h.Get(b).transform()->position());
    }
};

using AgentBubbaLevelTest = ActorLevelTest<game::Story::AgentBubba>;

}  // namespace agentbubbatest
