// Work that belongs to a level dies with it: tweens, delayed calls, listeners and real-time waits
// made while a behaviour's hook runs end silently once that behaviour is gone (a reload, a scene
// change), whatever they target, unless the code names another owner or none.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/Event.h"
#include "base/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "testkit/core/EngineHarness.h"

using namespace engine;

namespace {

using Journal = std::vector<std::string>;

// A level script: runs `onStart` in its Start hook. The test keeps what it needs in the journal and
// in the kept service below, never in the level (which is freed on reload).
class Level : public Behaviour {
public:
    static inline std::function<void(Level&)> onStart;
    void Start() override {
        if (onStart) onStart(*this);
    }
    // Resumes each owned wait in turn, noting where it got to.
    base::Task<> Steps(Journal* journal, int milliseconds, std::string tag) {
        auto witness = std::shared_ptr<void>(nullptr, [journal, tag](void*) { journal->push_back(tag + " unwound"); });
        co_await base::Delay(milliseconds, lifeToken());
        journal->push_back(tag + " after " + std::to_string(milliseconds) + " ms in " + name());
        co_await base::Delay(milliseconds, lifeToken());
        journal->push_back(tag + " done");
    }
};

// A service kept across scene loads, with an event levels listen to.
class Service : public Behaviour {
public:
    base::Event<> changed;
    Journal* journal = nullptr;
    void OnChanged() {
        if (journal) journal->push_back("service heard");
    }
};

class OwnershipTest : public testing::Test {
public:
    OwnershipTest() {
        Level::onStart = nullptr;
        h.scenes().Register("Level", [] { GameObject::Create("Level")->AddComponent<Level>(); });
        h.scenes().Register("Other", [] { GameObject::Create("Other"); });
        GameObject* kept = GameObject::Create("Service");
        Object::DontDestroyOnLoad(kept);
        service = kept->AddComponent<Service>();
        service->journal = &journal;
        h.Step();
    }
    ~OwnershipTest() override { Level::onStart = nullptr; }

    std::function<void()> Note(std::string what) {
        return [this, what] { journal.push_back(what); };
    }
    // Plays the level, then leaves it (by reloading it, or by loading another scene) while its
    // work is pending, and runs on long enough for all of it to have come due. Only the first
    // level instance runs onStart.
    void PlayAndLeave(const char* then = "Level") {
        auto once = std::make_shared<std::function<void(Level&)>>(std::move(Level::onStart));
        Level::onStart = [once](Level& level) {
            if (*once) std::exchange(*once, nullptr)(level);
        };
        h.LoadScene("Level");
        h.Steps(3);
        h.LoadScene(then);
        h.Advance(3.0f);
        Level::onStart = nullptr;
    }

    Journal journal;
    testkit::EngineHarness h;
    Service* service = nullptr;
};

TEST_F(OwnershipTest, DelayedCallsAndTweensMadeInAHookEndWithTheirLevel) {
    struct Case {
        const char* name;
        std::function<void(Level&, OwnershipTest&)> make;
    };
    const std::vector<Case> cases = {
        {"a delayed call", [](Level&, OwnershipTest& t) { Tweens::DelayedCall(1.0f, t.Note("delayed call ran")); }},
        {"an untargeted value tween",
         [](Level&, OwnershipTest& t) {
             Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f).OnComplete(t.Note("value tween completed"));
         }},
        {"a tween of a kept object",
         [](Level&, OwnershipTest& t) {
             Tweens::MoveX(t.service->transform(), 50.0f, 1.0f).OnComplete(t.Note("kept tween completed"));
         }},
        {"a sequence with a callback step",
         [](Level&, OwnershipTest& t) {
             Tweens::NewSequence().AppendInterval(1.0f).AppendCallback(t.Note("sequence step ran"));
         }},
        {"a delayed call made after another behaviour's hooks ran inside this one",
         [](Level&, OwnershipTest& t) {
             // Adding a behaviour runs its Awake and OnEnable in their own scopes, inside Start.
             GameObject::Create("Helper")->AddComponent<Service>();
             Tweens::DelayedCall(1.0f, t.Note("call made after a nested hook ran"));
         }},
        {"a routine's delayed call",
         [](Level& level, OwnershipTest& t) {
             // The routine resumes (and makes the call) before the level is left.
             level.Invoke([&t] { Tweens::DelayedCall(0.5f, t.Note("call made by a routine ran")); }, 0.01f);
         }},
    };
    for (const Case& c : cases) {
        for (const char* then : {"Level", "Other"}) {
            SCOPED_TRACE(std::string(c.name) + ", then " + then);
            journal.clear();
            Level::onStart = [&](Level& level) { c.make(level, *this); };
            PlayAndLeave(then);
            EXPECT_EQ(journal, Journal{});
        }
        // Played through, the same work does run.
        Level::onStart = [&](Level& level) { c.make(level, *this); };
        h.LoadScene("Level");
        h.Advance(3.0f);
        EXPECT_EQ(journal.size(), 1u) << c.name;
        Level::onStart = nullptr;
        h.LoadScene("Other");
    }
}

TEST_F(OwnershipTest, WorkChainedFromTheLevelsCallbacksBelongsToTheLevelToo) {
    // Each link is made in a callback of the one before: a tween completion, then a listener.
    Level::onStart = [this](Level&) {
        Tweens::DelayedCall(0.1f, [this] {
            journal.push_back("first link");
            service->changed.AddListener([this] {
                journal.push_back("listener");
                Tweens::DelayedCall(1.0f, Note("last link"));
            });
        });
    };
    h.LoadScene("Level");
    h.Advance(0.5f);
    service->changed.Invoke();
    h.LoadScene("Other");
    h.Advance(2.0f);
    service->changed.Invoke();  // the listener went with the level
    EXPECT_EQ(journal, (Journal{"first link", "listener"}));
}

TEST_F(OwnershipTest, CodeCanNameAnotherOwnerOrNone) {
    Level::onStart = [this](Level&) {
        // A kept service's own work, made while a level's hook runs.
        Tweens::DelayedCall(1.0f, Note("unlinked call ran")).SetLink(nullptr);
        Tweens::DelayedCall(1.0f, Note("service's call ran")).SetLink(service);
        service->changed.AddListener(Note("unowned listener"), {.unowned = true});
        service->changed.AddListener(Note("service's listener"), {.owner = service->lifeToken()});
        service->changed.AddListener(Note("level's listener"));
    };
    PlayAndLeave("Other");
    service->changed.Invoke();
    EXPECT_EQ(journal, (Journal{"unlinked call ran", "service's call ran", "unowned listener", "service's listener"}));
}

TEST_F(OwnershipTest, AMemberListenerIsOwnedByItsTargetEvenOutsideAnyHook) {
    // Added from the test body (no hook runs): the target object owns it.
    GameObject* other = GameObject::Create("Listener");
    auto* target = other->AddComponent<Service>();
    target->journal = &journal;
    service->changed.AddListener(target, &Service::OnChanged);
    service->changed.AddListener(Note("plain listener"));  // no owner: it stays
    service->changed.Invoke();
    Object::Destroy(other);
    h.Step();
    service->changed.Invoke();
    EXPECT_EQ(journal, (Journal{"service heard", "plain listener", "plain listener"}));
}

TEST_F(OwnershipTest, ARoutineStartedOnAnotherComponentMakesWorkForThatComponent) {
    // The delayed sound of a level plays on the audio service and survives the scene.
    Level::onStart = [this](Level&) {
        service->StartCoroutine([](OwnershipTest* t) -> Routine {
            co_await WaitForSeconds{0.2f};
            Tweens::DelayedCall(1.0f, t->Note("service's routine call ran"));
        }(this));
    };
    PlayAndLeave("Other");
    EXPECT_EQ(journal, Journal{"service's routine call ran"});
}

TEST_F(OwnershipTest, OwnedRealTimeWaitsResumeInTheOwnersScopeAndEndSilentlyWhenItIsGone) {
    h.LoadScene("Level");
    h.Step();
    auto* level = GameObject::Find("Level")->GetComponent<Level>();
    // Several pending at once; real time, not scaled game time.
    Time::SetTimeScale(0.25f);
    base::Task<> a = level->Steps(&journal, 100, "a");
    base::Task<> b = level->Steps(&journal, 300, "b");
    h.Advance(0.15f);
    EXPECT_EQ(journal, Journal{"a after 100 ms in Level"});
    h.Advance(0.1f);
    EXPECT_EQ(journal, (Journal{"a after 100 ms in Level", "a done", "a unwound"}));
    EXPECT_TRUE(a.IsCompletedSuccessfully());
    // The level reloads while b waits: b never resumes, its locals are gone, it ends canceled.
    h.LoadScene("Level");
    h.Advance(1.0f);
    EXPECT_EQ(journal, (Journal{"a after 100 ms in Level", "a done", "a unwound", "b unwound"}));
    EXPECT_TRUE(b.IsCanceled());
    Time::SetTimeScale(1.0f);
}

TEST_F(OwnershipTest, AnOwnedWaitPendingWhenTheEngineRestartsEndsSilently) {
    h.LoadScene("Level");
    h.Step();
    base::Task<> pending = GameObject::Find("Level")->GetComponent<Level>()->Steps(&journal, 100, "w");
    h.Restart();
    h.Advance(1.0f);
    EXPECT_EQ(journal, Journal{"w unwound"});
    EXPECT_TRUE(pending.IsCanceled());
}

TEST_F(OwnershipTest, WorkResumedByAnOwnedWaitBelongsToTheOwner) {
    struct Chain {
        static base::Task<> Run(Level* level, OwnershipTest* t) {
            co_await base::Delay(50, level->lifeToken());
            // Made on the main queue, outside every hook: it still belongs to the level.
            Tweens::DelayedCall(1.0f, t->Note("call after the wait ran"));
        }
    };
    Level::onStart = [this](Level& level) { base::Forget(Chain::Run(&level, this), "test chain"); };
    h.LoadScene("Level");
    h.Advance(0.2f);
    h.LoadScene("Other");
    h.Advance(2.0f);
    EXPECT_EQ(journal, Journal{});
}

// A template is editor data: what its builder binds is the template's own business, not the
// business of the level that instantiates it (a pop-up put under a kept canvas keeps working).
TEST_F(OwnershipTest, ATemplateInstantiatedInAHookBindsNothingToTheLevel) {
    Prefab popup("Popup", [this] {
        GameObject* root = GameObject::Create("Popup");
        service->changed.AddListener(Note("pop-up's binding"));
        return root;
    });
    Level::onStart = [&](Level&) { Object::DontDestroyOnLoad(Instantiate(popup)); };
    PlayAndLeave("Other");
    service->changed.Invoke();
    EXPECT_EQ(journal, Journal{"pop-up's binding"});
}

TEST_F(OwnershipTest, WorkMadeOutsideAnyHookBelongsToNobody) {
    Tweens::DelayedCall(0.5f, Note("scene-less call ran"));
    service->changed.AddListener(Note("scene-less listener"));
    PlayAndLeave();
    service->changed.Invoke();
    EXPECT_EQ(journal, (Journal{"scene-less call ran", "scene-less listener"}));
}

}  // namespace
