#pragma once
// Multicast events: the game's C#-style events and the editor-bound events alike. Main thread only.
//
// Invoke runs the listeners in add order over the list as it stood when the call began:
// - a listener added during the call does not run in it;
// - a listener removed during the call (by itself or by another) does not run once removed;
// - a once-listener is removed just before its first call, so a nested Invoke cannot repeat it;
// - a listener whose owner token is dead is silently dropped;
// - each listener with an owner runs in that owner's OwnerScope (LifeToken.h);
// - Invoke may be re-entered from a listener, and a listener may destroy the Event (the listeners not
//   yet reached are then skipped) or move it (the moved-to Event's listeners run on);
// - with no listener it does nothing;
// - an exception from a listener propagates and the listeners after it do not run.
// InvokeIsolated instead runs each listener on its own: a failure is reported and the rest still run.
//
// Removal by identity: a listener added as (target, member function) or as a plain function pointer
// can be removed with a fresh (target, method) / function pointer naming the same binding. The member
// pointer is matched as a pointer to the class that declares the method, so a base-class method added
// through a derived pointer is removed through a base pointer too.
//
// Owners: a listener dies with the owner it is given. Without one, a listener added with a target
// whose class hands out a lifeToken() (an engine object) is owned by the target; any other is
// owned by the OwnerScope open when it is added (the behaviour whose hook adds it), unless it is
// added `unowned` (a kept service's own listener added on a level's behalf).
//
// Copying an Event copies no listeners: the listeners of the original were bound to the original
// object, and a copy (a cloned object) must not call them. Copy-assigning keeps the target's own
// listeners for the same reason. Moving an Event moves its listeners.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/LifeToken.h"

namespace base {

struct ListenerId {
    std::uint64_t value = 0;
    explicit operator bool() const noexcept { return value != 0; }
    friend bool operator==(ListenerId, ListenerId) = default;
};

struct ListenerOptions {
    // The listener dies with its owner.
    std::optional<LifeToken> owner{};
    // No owner, not even the scope's: the listener lives as long as the event.
    bool unowned = false;
    // Removed just before its first call.
    bool once = false;
    // Bound by scene data: survives RemoveRuntimeListeners.
    bool persistent = false;
    // Names the listener when it fails in InvokeIsolated.
    std::string name{};
};

namespace detail {

ListenerId NextListenerId();
void LogListenerFailure(const std::string& listenerName, std::exception_ptr error);
std::string DefaultListenerName(ListenerId id);

// What a listener was bound from, for removal by a fresh binding of the same thing.
class ListenerKey {
public:
    virtual ~ListenerKey() = default;
    virtual bool Matches(const ListenerKey& other) const = 0;
};

template <class V>
class ListenerKeyOf final : public ListenerKey {
public:
    explicit ListenerKeyOf(V value) : value_(value) {}
    bool Matches(const ListenerKey& other) const override {
        const auto* same = dynamic_cast<const ListenerKeyOf*>(&other);
        return same != nullptr && same->value_ == value_;
    }

private:
    V value_;
};

template <class C, class M>
struct MemberBinding {
    C* target;
    M method;
    bool operator==(const MemberBinding&) const = default;
};

template <class M>
struct MemberClass;
template <class F, class C>
struct MemberClass<F C::*> {
    using type = C;
};

template <class F>
inline constexpr bool kIsFunctionPointer = std::is_pointer_v<F> && std::is_function_v<std::remove_pointer_t<F>>;

}  // namespace detail

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using FailureHandler = std::function<void(const std::string& listenerName, std::exception_ptr error)>;

    Event() = default;
    Event(const Event&) noexcept {}
    Event& operator=(const Event&) noexcept { return *this; }
    Event(Event&& other) noexcept : state_(std::move(other.state_)) {}
    Event& operator=(Event&& other) noexcept {
        if (this != &other) {
            RemoveAllListeners();
            state_ = std::move(other.state_);
        }
        return *this;
    }
    // Listeners not yet reached by a running Invoke are not called once their Event is gone.
    ~Event() { RemoveAllListeners(); }

    ListenerId AddListener(Listener listener, ListenerOptions options = {}) {
        return Add(std::move(listener), std::move(options), nullptr);
    }

    // A member function of `target`; removable later by the same (target, method).
    template <class T, class M>
        requires std::is_member_function_pointer_v<M> && std::is_invocable_v<M, T*, Args...>
    ListenerId AddListener(T* target, M method, ListenerOptions options = {}) {
        using C = typename detail::MemberClass<M>::type;
        C* self = target;
        if constexpr (requires { LifeToken(target->lifeToken()); }) {
            if (!options.owner && !options.unowned && target) options.owner = LifeToken(target->lifeToken());
        }
        return Add([self, method](Args... args) { std::invoke(method, self, std::forward<Args>(args)...); },
                   std::move(options),
                   std::make_unique<detail::ListenerKeyOf<detail::MemberBinding<C, M>>>(
                       detail::MemberBinding<C, M>{self, method}));
    }

    // A free or static function; removable later by the same function pointer.
    template <class F>
        requires detail::kIsFunctionPointer<F> && std::is_invocable_v<F, Args...>
    ListenerId AddListener(F function, ListenerOptions options = {}) {
        return Add([function](Args... args) { function(std::forward<Args>(args)...); }, std::move(options),
                   std::make_unique<detail::ListenerKeyOf<F>>(function));
    }

    // Each Remove returns whether it removed a listener. With several listeners of the same binding,
    // the one added last goes, as with "-=".
    bool RemoveListener(ListenerId id) {
        if (!id || !state_) return false;
        for (auto& entry : state_->entries) {
            if (entry->id == id && entry->Live()) return Remove(*entry);
        }
        return false;
    }

    template <class T, class M>
        requires std::is_member_function_pointer_v<M>
    bool RemoveListener(T* target, M method) {
        using C = typename detail::MemberClass<M>::type;
        C* self = target;
        return RemoveLastMatching(detail::ListenerKeyOf<detail::MemberBinding<C, M>>({self, method}));
    }

    template <class F>
        requires detail::kIsFunctionPointer<F>
    bool RemoveListener(F function) {
        return RemoveLastMatching(detail::ListenerKeyOf<F>(function));
    }

    // Every listener, the persistent ones included.
    void RemoveAllListeners() { RemoveWhere([](const Entry&) { return true; }); }
    // All but the persistent (scene-bound) listeners.
    void RemoveRuntimeListeners() { RemoveWhere([](const Entry& e) { return !e.persistent; }); }

    std::size_t ListenerCount() const {
        if (!state_) return 0;
        std::size_t count = 0;
        for (const auto& entry : state_->entries) count += entry->Live() ? 1 : 0;
        return count;
    }
    bool HasListeners() const { return ListenerCount() != 0; }

    void Invoke(Args... args) {
        Run(nullptr, args...);
    }
    void operator()(Args... args) { Run(nullptr, args...); }

    // onFailure(name, error) hears of each failing listener (the listener's name, or "listener #<id>");
    // without a handler the failure is logged.
    void InvokeIsolated(const FailureHandler& onFailure, Args... args) { Run(&onFailure, args...); }

private:
    struct Entry {
        ListenerId id;
        Listener listener;
        std::optional<LifeToken> owner;
        std::unique_ptr<detail::ListenerKey> key;
        std::string name;
        bool once = false;
        bool persistent = false;
        bool removed = false;

        bool Live() const { return !removed && (!owner || owner->alive()); }
    };

    // Entries sit behind pointers and are erased only when no Invoke runs, so a running listener is
    // never destroyed or moved under itself. The state is shared with running Invokes, which keeps it
    // alive if a listener destroys or moves the Event.
    struct State {
        std::vector<std::unique_ptr<Entry>> entries;
        int invoking = 0;
        bool dirty = false;

        void Compact() {
            if (invoking != 0) {
                dirty = true;
                return;
            }
            dirty = false;
            std::erase_if(entries, [](const std::unique_ptr<Entry>& e) { return !e->Live(); });
        }
    };

    ListenerId Add(Listener listener, ListenerOptions options, std::unique_ptr<detail::ListenerKey> key) {
        if (!listener) return {};
        if (!options.owner && !options.unowned)
            if (const LifeToken* scope = OwnerScope::Current()) options.owner = *scope;
        if (!state_) state_ = std::make_shared<State>();
        state_->Compact();
        auto entry = std::make_unique<Entry>();
        entry->id = detail::NextListenerId();
        entry->listener = std::move(listener);
        entry->owner = std::move(options.owner);
        entry->key = std::move(key);
        entry->name = std::move(options.name);
        entry->once = options.once;
        entry->persistent = options.persistent;
        const ListenerId id = entry->id;
        state_->entries.push_back(std::move(entry));
        return id;
    }

    bool Remove(Entry& entry) {
        entry.removed = true;
        state_->Compact();
        return true;
    }

    bool RemoveLastMatching(const detail::ListenerKey& probe) {
        if (!state_) return false;
        for (auto it = state_->entries.rbegin(); it != state_->entries.rend(); ++it) {
            Entry& entry = **it;
            if (entry.Live() && entry.key && entry.key->Matches(probe)) return Remove(entry);
        }
        return false;
    }

    template <class Pred>
    void RemoveWhere(Pred pred) {
        if (!state_) return;
        for (auto& entry : state_->entries) {
            if (pred(*entry)) entry->removed = true;
        }
        state_->Compact();
    }

    void Run(const FailureHandler* onFailure, Args&... args) {
        if (!state_ || state_->entries.empty()) return;
        const std::shared_ptr<State> state = state_;
        const std::size_t count = state->entries.size();
        struct Scope {
            State& state;
            explicit Scope(State& s) : state(s) { ++state.invoking; }
            ~Scope() {
                if (--state.invoking == 0 && state.dirty) state.Compact();
            }
            Scope(const Scope&) = delete;
            Scope& operator=(const Scope&) = delete;
        } scope(*state);
        for (std::size_t i = 0; i < count; ++i) {
            Entry& entry = *state->entries[i];
            if (!entry.Live()) {
                state->dirty = true;
                continue;
            }
            if (entry.once) {
                entry.removed = true;
                state->dirty = true;
            }
            OwnerScope scope(entry.owner ? &*entry.owner : nullptr);
            if (onFailure == nullptr) {
                entry.listener(args...);
                continue;
            }
            try {
                entry.listener(args...);
            } catch (...) {
                const std::string name = entry.name.empty() ? detail::DefaultListenerName(entry.id) : entry.name;
                if (*onFailure) {
                    (*onFailure)(name, std::current_exception());
                } else {
                    detail::LogListenerFailure(name, std::current_exception());
                }
            }
        }
    }

    std::shared_ptr<State> state_;
};

}  // namespace base
