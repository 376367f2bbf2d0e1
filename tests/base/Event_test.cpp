/*
 * Pins down how an event keeps and calls its listeners, mostly by comparing a global log of calls
 * with the expected order. An invoke works on the listeners present when it starts, but skips
 * those that have been removed or whose owner has died by the time their turn comes. Owners are
 * life tokens, given in the options or taken from the open owner scope. Other tests cover removal
 * by identity, failures inside listeners, copying and moving, and destroying the event from within
 * a listener.
 */
#include "base/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/Log.h"

namespace {

using base::Event;
using base::ListenerOptions;

// Global because the free functions below cannot capture anything; the fixture clears it before
// each test.
std::vector<std::string> gCalls;

void FreeA(int) { gCalls.push_back("freeA"); }
void FreeB(int) { gCalls.push_back("freeB"); }

struct Handler {
    std::string name;
    void OnA(int) { gCalls.push_back(name + ".A"); }
    void OnB(int) { gCalls.push_back(name + ".B"); }
};

struct Base {
    virtual ~Base() = default;
    int dummy = 0;
    void OnBase(int) { gCalls.push_back("base"); }
};
struct Other {
    virtual ~Other() = default;
    int filler = 0;
};
// Base is not the first base class, so Derived* and Base* hold different addresses.
struct Derived : Other, Base {};

class EventTest : public ::testing::Test {
protected:
    void SetUp() override { gCalls.clear(); }
    // The lambda holds its own copy of the text, so a listener does not depend on the caller's
    // string.
    auto Push(std::string text) {
        return [text](int) { gCalls.push_back(text); };
    }
};

TEST_F(EventTest, InvokeWithoutListenersDoesNothing) {
    Event<> empty;
    EXPECT_NO_THROW(empty.Invoke());
    EXPECT_FALSE(empty.HasListeners());
}

TEST_F(EventTest, CallsInAddOrderAndPassesArguments) {
    Event<const std::string&, int> event;
    std::string seen;
    event.AddListener([&](const std::string& s, int n) { seen += s + std::to_string(n) + ";"; });
    event.AddListener([&](const std::string& s, int n) { seen += std::to_string(n) + s + ";"; });
    event("x", 1);
    EXPECT_EQ(seen, "x1;1x;");
}

TEST_F(EventTest, ListenersAddedDuringInvokeRunFromTheNextInvoke) {
    Event<int> event;
    event.AddListener([&](int) {
        gCalls.push_back("adder");
        // Adding while the event is iterating must not disturb the running invoke. The second
        // invoke adds one more listener, which would first run in a third.
        event.AddListener(Push("added"));
    });
    event.Invoke(0);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"adder"}));
    gCalls.clear();
    event.Invoke(0);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"adder", "added"}));
}

TEST_F(EventTest, ListenersRemovedDuringInvokeDoNotRunOnceRemoved) {
    Event<int> event;
    base::ListenerId self, later;
    const std::string captured = "still alive after removing itself";
    // The ids are captured by reference because they are assigned only after this lambda has been
    // created. `captured` is a copy inside the listener, so using it after the removal shows that
    // the closure is still alive.
    self = event.AddListener([&, captured](int) {
        event.RemoveListener(self);
        event.RemoveListener(later);
        gCalls.push_back(captured);  // the running listener must survive its own removal
    });
    later = event.AddListener(Push("later"));
    event.AddListener(Push("last"));
    event.Invoke(0);
    EXPECT_EQ(gCalls, (std::vector<std::string>{captured, "last"}));
    EXPECT_EQ(event.ListenerCount(), 1u);
}

TEST_F(EventTest, ReentrantInvokeRunsTheListOfItsOwnStart) {
    Event<int> event;
    event.AddListener([&](int depth) {
        gCalls.push_back("outer" + std::to_string(depth));
        // The nested invoke runs completely before the outer one goes on, so second1 comes before
        // second0; the depth check ends the recursion.
        if (depth == 0) event.Invoke(1);
    });
    event.AddListener([&](int depth) { gCalls.push_back("second" + std::to_string(depth)); });
    event.Invoke(0);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"outer0", "outer1", "second1", "second0"}));
}

TEST_F(EventTest, OnceListenerIsRemovedBeforeItsFirstCall) {
    Event<int> event;
    int onceCalls = 0;
    event.AddListener(
        [&](int depth) {
            ++onceCalls;
            if (depth == 0) event.Invoke(1);  // a nested raise must not call it again
        },
        {.once = true});
    event.Invoke(0);
    event.Invoke(0);
    EXPECT_EQ(onceCalls, 1);
    EXPECT_FALSE(event.HasListeners());
}

TEST_F(EventTest, ListenerOfADeadOwnerIsDropped) {
    Event<int> event;
    base::LifeSource owner;
    event.AddListener(Push("owned"), {.owner = owner.Token()});
    event.AddListener(Push("free"));
    event.Invoke(0);
    owner.Kill();
    // The dead owner's listener is left out of the count straight away, without waiting for
    // another invoke.
    EXPECT_EQ(event.ListenerCount(), 1u);
    event.Invoke(0);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"owned", "free", "free"}));

    // An owner killed by an earlier listener during the same invoke is already dead.
    base::LifeSource second;
    Event<int> other;
    other.AddListener([&](int) { second.Kill(); });
    // This listener was present and its owner alive when the invoke began, so the owner has to be
    // checked again just before the call.
    other.AddListener(Push("dies"), {.owner = second.Token()});
    gCalls.clear();
    other.Invoke(0);
    EXPECT_TRUE(gCalls.empty());
}

// What a scope's owner adds without naming an owner of its own dies with it; a listener runs in
// its own owner's scope, so what it adds is its owner's; `unowned` and an explicit owner win.
TEST_F(EventTest, ListenersAddedInAnOwnerScopeBelongToItsOwner) {
    Event<int> source;
    Event<int> later;
    base::LifeSource level;
    base::LifeSource service;
    {
        const base::LifeToken levelToken = level.Token();
        // The scope is opened with a pointer to the token, so the token is declared first and
        // outlives it.
        base::OwnerScope scope(&levelToken);
        source.AddListener([&](int) { later.AddListener(Push("added by the level's listener")); });
        source.AddListener(Push("level's"));
        source.AddListener(Push("unowned"), {.unowned = true});
        source.AddListener(Push("service's"), {.owner = service.Token()});
        {
            base::OwnerScope none(nullptr);  // a null scope leaves the level's in force
            source.AddListener(Push("level's too"));
        }
    }
    source.AddListener(Push("outside"));
    source.Invoke(0);  // adds to `later`, outside any scope but in the listener's owner's
    later.Invoke(0);
    level.Kill();
    gCalls.clear();
    source.Invoke(0);
    later.Invoke(0);
    // Killing the level removes its three listeners from `source`. `later` stays silent as well,
    // because its listener was added while a listener of the level was running and so belongs to
    // the level.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"unowned", "service's", "outside"}));
    EXPECT_EQ(base::OwnerScope::Current(), nullptr);
}

// An owner whose token goes away while its scope is open (freed inside its own hook) leaves the
// scope reading a dead owner, never freed memory: what is added then is born dead.
TEST_F(EventTest, AForgottenScopeOwnerReadsDead) {
    Event<int> event;
    base::LifeSource source;
    auto token = std::make_unique<base::LifeToken>(source.Token());
    base::OwnerScope outer(token.get());
    {
        base::OwnerScope inner(token.get());
        // Forget must come before the token is freed, while the pointer is still valid. Both open
        // scopes were given this pointer, so both have to stop reading it.
        base::OwnerScope::Forget(token.get());
        token.reset();
        ASSERT_NE(base::OwnerScope::Current(), nullptr);
        EXPECT_FALSE(base::OwnerScope::Current()->alive());
    }
    ASSERT_NE(base::OwnerScope::Current(), nullptr);
    EXPECT_FALSE(base::OwnerScope::Current()->alive());  // the outer one too
    // The listener takes the scope's dead owner, not the lack of an owner, so it does not run even
    // once.
    event.AddListener(Push("born dead"));
    event.Invoke(0);
    EXPECT_TRUE(gCalls.empty());
}

TEST_F(EventTest, RemoveByAFreshBindingOfTheSameTargetAndMethod) {
    Event<int> event;
    Handler h1{"h1"}, h2{"h2"};
    event.AddListener(&h1, &Handler::OnA);
    event.AddListener(&h1, &Handler::OnB);
    event.AddListener(&h2, &Handler::OnA);
    event.AddListener(&FreeA);
    event.AddListener(&FreeB);

    // The match needs both target and method: h1's OnB and h2's OnA stay. The result tells whether
    // something was removed, so repeating the call gives false.
    EXPECT_TRUE(event.RemoveListener(&h1, &Handler::OnA));
    EXPECT_FALSE(event.RemoveListener(&h1, &Handler::OnA));
    EXPECT_TRUE(event.RemoveListener(&FreeB));
    event.Invoke(0);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"h1.B", "h2.A", "freeA"}));
}

TEST_F(EventTest, RemoveMatchesABaseMethodWhicheverPointerNamesTheTarget) {
    Event<int> event;
    Derived d;
    // OnBase is declared in Base, so &Derived::OnBase has the type of a Base member pointer, while
    // &d is a Derived pointer. The binding must be compared by the address of the Base part, or
    // the removal through asBase would find nothing.
    event.AddListener(&d, &Derived::OnBase);
    Base* asBase = &d;
    EXPECT_TRUE(event.RemoveListener(asBase, &Base::OnBase));
    EXPECT_FALSE(event.HasListeners());
}

TEST_F(EventTest, RemoveOfADuplicateBindingTakesTheLastAdded) {
    Event<int> event;
    Handler h{"h"};
    event.AddListener(&h, &Handler::OnA, {.name = "first"});
    event.AddListener(Push("between"));
    event.AddListener(&h, &Handler::OnA, {.name = "second"});
    // Taking the last one leaves h.A ahead of "between"; had the first gone, the order would be
    // reversed. The differing names play no part in the match.
    event.RemoveListener(&h, &Handler::OnA);
    event.Invoke(0);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"h.A", "between"}));
}

TEST_F(EventTest, RuntimeRemovalKeepsPersistentListeners) {
    Event<int> event;
    event.AddListener(Push("scene"), {.persistent = true});
    event.AddListener(Push("runtime"));
    event.RemoveRuntimeListeners();
    event.Invoke(0);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"scene"}));
    event.RemoveAllListeners();
    EXPECT_EQ(event.ListenerCount(), 0u);
}

TEST_F(EventTest, FailingListenerStopsTheRestOfANormalInvoke) {
    Event<int> event;
    event.AddListener([](int) { throw std::runtime_error("listener failed"); });
    event.AddListener(Push("after"));
    // A plain invoke lets the exception through to the caller, so the listener behind it is not
    // reached.
    EXPECT_THROW(event.Invoke(0), std::runtime_error);
    EXPECT_TRUE(gCalls.empty());
    // The event stays usable after the throw.
    event.RemoveAllListeners();
    event.AddListener(Push("fresh"));
    event.Invoke(0);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"fresh"}));
}

TEST_F(EventTest, IsolatedInvokeReportsEachFailureAndRunsTheRest) {
    Event<int> event;
    event.AddListener([](int) { throw std::runtime_error("first failed"); }, {.name = "Analytics.OnLevel"});
    event.AddListener(Push("middle"));
    const auto unnamed = event.AddListener([](int) { throw std::logic_error("second failed"); });
    event.AddListener(Push("last"));

    std::vector<std::string> reports;
    // The failure handler comes first and the event's own arguments follow. A listener without a
    // name is reported by its id, so the report can still be traced to one AddListener call.
    event.InvokeIsolated(
        [&](const std::string& name, std::exception_ptr error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                reports.push_back(name + ": " + e.what());
            }
        },
        0);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"middle", "last"}));
    EXPECT_EQ(reports, (std::vector<std::string>{"Analytics.OnLevel: first failed",
                                                 "listener #" + std::to_string(unnamed.value) + ": second failed"}));

    auto sink = std::make_shared<base::CapturingSink>();
    base::Log::AddSink(sink);
    // With an empty handler the failures go to the log instead, under the listener's name. The
    // sink is attached just for this call, so later tests do not write into it.
    event.InvokeIsolated({}, 0);
    base::Log::RemoveSink(sink);
    EXPECT_TRUE(sink->Contains(base::LogLevel::Exception, "Analytics.OnLevel: first failed"));
}

TEST_F(EventTest, CopyTakesNoListenersAndMoveTakesThemAll) {
    Event<int> original;
    original.AddListener(Push("original"));
    // Copying an object that holds an event therefore does not subscribe the original's listeners
    // to the copy. Assignment leaves the target's own listeners in place too.
    Event<int> copy = original;
    EXPECT_FALSE(copy.HasListeners());
    copy.AddListener(Push("copy"));
    copy = original;  // keeps its own
    copy.Invoke(0);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"copy"}));

    gCalls.clear();
    Event<int> moved = std::move(original);
    moved.Invoke(0);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"original"}));
}

TEST_F(EventTest, ListenerMayDestroyTheEventItIsCalledFrom) {
    auto event = std::make_unique<Event<int>>();
    const std::string captured = "capture outlives the event";
    // The listener frees the event and then reads its own captured string, so Invoke has to keep
    // the running closure alive without help from the event and must not touch the event's members
    // once the call returns.
    event->AddListener([&, captured](int) {
        event.reset();
        gCalls.push_back(captured);
    });
    event->AddListener(Push("not reached: the event is gone"));
    event->Invoke(0);
    EXPECT_EQ(event, nullptr);
    EXPECT_EQ(gCalls.front(), captured);
}

}  // namespace
