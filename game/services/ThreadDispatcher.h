#pragma once
// The main-thread queue of the game: any thread hands it a callback; the callbacks run on the main
// thread, in the order handed in, in the dispatcher's next frame step. Callbacks of outside
// services that arrive on their own threads go through it before they touch game state.
//
// The queue exists before any dispatcher does: callbacks handed in early wait and run in the
// dispatcher's first frame step. The dispatcher's object ("ThreadDispatcher", kept across scene
// loads) is made by Init, which the engine's start-up step runs after the first scene has loaded.
// Adding never blocks: the queue is lock-free for any number of adding threads.
#include <functional>

#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class ThreadDispatcher : public Behaviour {
public:
    // Any thread. A null callback throws std::invalid_argument.
    static void AddAction(std::function<void()> action);
    // Main thread: makes a new "ThreadDispatcher" object (a second one removes itself).
    static void Init();
    static ThreadDispatcher* instance();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace game
