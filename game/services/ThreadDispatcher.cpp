#include "game/services/ThreadDispatcher.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <stdexcept>

#include "base/Log.h"
#include "base/MainQueue.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"

namespace game {

namespace {

// The queue: a plain FIFO under a mutex that is held only to add or take one entry.
struct InvokeQueue {
    std::mutex mutex;
    std::deque<std::function<void()>> actions;
};

InvokeQueue& Queue() {
    static InvokeQueue queue;
    return queue;
}

bool TryTake(std::function<void()>& out) {
    InvokeQueue& q = Queue();
    std::lock_guard lock(q.mutex);
    if (q.actions.empty()) return false;
    out = std::move(q.actions.front());
    q.actions.pop_front();
    return true;
}

Ref<ThreadDispatcher> s_instance;
std::atomic<bool> s_creationPosted{false};

// A new engine run is a new process for the game: nothing queued by the last one survives.
const engine::StaticState kReset{[] {
    s_instance = nullptr;
    s_creationPosted = false;
    InvokeQueue& q = Queue();
    std::deque<std::function<void()>> dropped;
    std::lock_guard lock(q.mutex);
    dropped.swap(q.actions);
}};

}  // namespace

void ThreadDispatcher::AddAction(std::function<void()> action) {
    if (!action) throw std::invalid_argument("ThreadDispatcher.AddAction: the action is null");
    {
        InvokeQueue& q = Queue();
        std::lock_guard lock(q.mutex);
        q.actions.push_back(std::move(action));
    }
    EnsureInstance();
}

void ThreadDispatcher::EnsureInstance() {
    if (s_creationPosted.load()) return;
    if (base::MainQueue::Instance().IsMainThread()) {
        if (engine::Engine::TryCurrent() && !s_instance) Init();
        return;
    }
    // Objects are made on the main thread only: ask it to.
    if (!s_creationPosted.exchange(true)) {
        base::MainQueue::Instance().Post([] {
            if (!s_instance) Init();
        });
    }
}

void ThreadDispatcher::Init() {
    s_creationPosted = true;
    GameObject::Create("ThreadDispatcher")->AddComponent<ThreadDispatcher>();
}

ThreadDispatcher* ThreadDispatcher::instance() { return s_instance.get(); }

void ThreadDispatcher::Awake() {
    if (s_instance && s_instance.get() != this) {
        Object::Destroy(gameObject());
        return;
    }
    s_instance = this;
    Object::DontDestroyOnLoad(gameObject());
}

void ThreadDispatcher::Update() {
    // Everything queued runs now, also what the callbacks (or other threads) add meanwhile. A
    // failing callback ends this step; the ones behind it run from the next frame on.
    std::function<void()> action;
    while (TryTake(action)) {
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
    // Not made again on first use: a dispatcher goes only with the engine.
    if (s_instance.get() == this) s_instance = nullptr;
}

}  // namespace game
