#pragma once
// A behaviour that writes "<object>.<hook>" to a shared journal, for lifecycle order tests.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace enginetest {

using Journal = std::vector<std::string>;

// Where new recorders write: set before AddComponent, since Awake may run inside it.
inline Journal* g_journal = nullptr;

class Recorder : public engine::Behaviour {
public:
    Journal* journal = g_journal;
    std::function<void(Recorder&)> onAwake, onStart, onUpdate;

    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable", {}); }
    void Start() override { Note("Start", onStart); }
    void Update() override { Note("Update", onUpdate); }
    void OnDisable() override { Note("OnDisable", {}); }
    void OnDestroy() override { Note("OnDestroy", {}); }

private:
    void Note(const char* hook, const std::function<void(Recorder&)>& then) {
        if (journal) journal->push_back(name() + "." + hook);
        if (then) then(*this);
    }
};

// Adds a recorder that writes to the journal from its Awake on.
inline Recorder* Record(engine::GameObject* go, Journal& journal) {
    Journal* previous = g_journal;
    g_journal = &journal;
    auto* r = go->AddComponent<Recorder>();
    g_journal = previous;
    return r;
}

}  // namespace enginetest
