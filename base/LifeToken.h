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
