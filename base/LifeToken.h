#pragma once
// An owner's liveness. The owner keeps a LifeSource; listeners, tasks and timers bound to it keep
// LifeTokens and check alive() before they touch the owner. Killing the source (or destroying it)
// ends every token at once.
//
// Threads: Token() and Kill() belong to the owner's thread; alive() on a token copy may be asked
// from any thread.
#include <memory>

namespace base {

class LifeToken {
public:
    // A token never bound to a source: it is dead.
    LifeToken() = default;

    bool alive() const noexcept { return !life_.expired(); }

private:
    friend class LifeSource;
    explicit LifeToken(std::weak_ptr<const void> life) noexcept : life_(std::move(life)) {}

    std::weak_ptr<const void> life_;
};

class LifeSource;

// The owner that work made now belongs to unless it names its own. The engine opens a scope for
// the behaviour whose hook runs; a listener runs in its owner's scope, a tween callback in its
// tween's. Listeners, tweens and delayed calls made while a scope is open die with its owner, so
// work that belongs to a level ends with the level. Scopes nest; each thread has its own stack.
class OwnerScope {
public:
    // A null owner leaves the enclosing scope's owner in force.
    explicit OwnerScope(const LifeToken* owner) noexcept : owner_(owner), previous_(top_), open_(owner != nullptr) {
        if (open_) Push(this);
    }
    // A scope of no owner (editor data built from inside a hook: its bindings are nobody's).
    struct NoOwner {};
    explicit OwnerScope(NoOwner) noexcept : owner_(nullptr), previous_(top_), open_(true) { Push(this); }
    ~OwnerScope() {
        if (open_) top_ = previous_;
    }
    OwnerScope(const OwnerScope&) = delete;
    OwnerScope& operator=(const OwnerScope&) = delete;

    // The innermost open scope's owner, or null outside every scope.
    static const LifeToken* Current() noexcept { return top_ ? top_->owner_ : nullptr; }
    // For an owner whose token is about to go: the scopes still open for it read as a dead owner
    // from now on (what they make is born dead rather than bound to freed memory).
    static void Forget(const LifeToken* owner) noexcept {
        if (!owner) return;
        for (OwnerScope* s = top_; s; s = s->previous_)
            if (s->owner_ == owner) s->owner_ = &kDead;
    }

private:
    // Out of line: GCC takes the scope stack for a dangling pointer to a local when it sees it.
    static void Push(OwnerScope* scope) noexcept;

    static inline const LifeToken kDead{};
    static inline thread_local OwnerScope* top_ = nullptr;
    const LifeToken* owner_;
    OwnerScope* previous_;
    bool open_;
};

class LifeSource {
public:
    LifeSource() : life_(std::make_shared<char>('\0')) {}
    // A copy (or a moved-to object) is a new owner with a life of its own: tokens handed out by the
    // original stay with the original, whose address the bound callbacks captured.
    LifeSource(const LifeSource&) : LifeSource() {}
    LifeSource& operator=(const LifeSource&) noexcept { return *this; }
    ~LifeSource() = default;

    LifeToken Token() const noexcept { return LifeToken(life_); }
    // Ends the life early; tokens read dead from now on, and later tokens are born dead.
    void Kill() noexcept { life_.reset(); }
    bool Alive() const noexcept { return life_ != nullptr; }

private:
    std::shared_ptr<const void> life_;
};

}  // namespace base
