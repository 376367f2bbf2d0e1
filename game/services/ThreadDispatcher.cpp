#include "game/services/ThreadDispatcher.h"

#include <atomic>
#include <stdexcept>

#include "base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/StartUpHook.h"
#include "engine/core/StaticState.h"

namespace game {

namespace {

// Many producers, one consumer (the main thread). Adding is one atomic exchange and one store:
// it never waits for the consumer or another producer. The consumer keeps a consumed node as
// the queue's front marker.
class InvokeQueue {
public:
    InvokeQueue() : head_(&stub_), tail_(&stub_) {}
    ~InvokeQueue() { Clear(); }
    InvokeQueue(const InvokeQueue&) = delete;
    InvokeQueue& operator=(const InvokeQueue&) = delete;

    void Push(std::function<void()> action) {
        Node* node = new Node;
        node->action = std::move(action);
        Node* previous = head_.exchange(node, std::memory_order_acq_rel);
        previous->next.store(node, std::memory_order_release);
    }

    // Consumer only. False when empty, or when the newest producer has not linked its entry
    // yet (it shows at the next try).
    bool TryTake(std::function<void()>& out) {
        Node* front = tail_;
        Node* next = front->next.load(std::memory_order_acquire);
        if (!next) return false;
        out = std::move(next->action);
        next->action = nullptr;
        tail_ = next;
        if (front != &stub_) delete front;
        return true;
    }

    // Consumer only, with no producer running (a new engine run).
    void Clear() {
        std::function<void()> dropped;
        while (TryTake(dropped)) dropped = nullptr;
    }

private:
    struct Node {
        std::atomic<Node*> next{nullptr};
        std::function<void()> action;
    };
    static_assert(std::atomic<Node*>::is_always_lock_free);

    Node stub_;
    std::atomic<Node*> head_;
    Node* tail_;
};

InvokeQueue& Queue() {
    static InvokeQueue queue;
    return queue;
}

Ref<ThreadDispatcher> s_dispatcher;

// A new engine run is a new process for the game: nothing queued by the last one survives.
const engine::StaticState kResetThreadDispatcher{[] {
    s_dispatcher = nullptr;
    Queue().Clear();
}};

// The engine's start-up step after the first scene has loaded makes the dispatcher.
const engine::AfterFirstSceneLoad kMakeDispatcher{[] { ThreadDispatcher::Init(); }};

}  // namespace

void ThreadDispatcher::AddAction(std::function<void()> action) {
    if (!action) throw std::invalid_argument("ThreadDispatcher.AddAction: the action is null");
    Queue().Push(std::move(action));
}

void ThreadDispatcher::Init() { GameObject::Create("ThreadDispatcher")->AddComponent<ThreadDispatcher>(); }

ThreadDispatcher* ThreadDispatcher::instance() { return s_dispatcher.get(); }

void ThreadDispatcher::Awake() {
    if (s_dispatcher && s_dispatcher.get() != this) {
        Object::Destroy(gameObject());
        return;
    }
    s_dispatcher = this;
    Object::DontDestroyOnLoad(gameObject());
}

void ThreadDispatcher::Update() {
    // Everything queued runs now, also what the callbacks (or other threads) add meanwhile. A
    // failing callback ends this step; the ones behind it run from the next frame on.
    std::function<void()> action;
    while (Queue().TryTake(action)) {
        try {
            action();
        } catch (const std::exception& e) {
            base::Log::Exception(e, "ThreadDispatcher");
            return;
        } catch (...) {
            base::Log::Exception(std::current_exception(), "ThreadDispatcher");
            return;
        }
    }
}

void ThreadDispatcher::OnDestroy() {
    if (s_dispatcher.get() == this) s_dispatcher = nullptr;
}

}  // namespace game
