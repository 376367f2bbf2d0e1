// The contracts every level relies on: the frame order documented in Engine.h, lookups and
// inactive objects, the fixed-step wait, stopping routines, routines on other components, the
// application broadcasts and the cap on a frame's game time.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/MainQueue.h"
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "testkit/core/EngineHarness.h"

using namespace engine;

namespace {

using Journal = std::vector<std::string>;

// Notes every per-frame hook and contact, and the press, of its object.
class Hooks : public Behaviour, public IPointerDownHandler {
public:
    // While this is null, Note writes nothing, so a test can add Hooks directly and use it as a
    // plain host for routines without any record being kept.
    Journal* journal = nullptr;
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnTriggerEnter2D(Collider2D&) override { Note("TriggerEnter"); }
    void OnPointerDown(PointerEventData*) override { Note("PointerDown"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus(true)" : "Focus(false)"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationQuit() override { Note("Quit"); }
    // Entries read "object.hook", with the object's current name in front, which is why the tests
    // give watched objects distinct names.
    void Note(const std::string& what) {
        if (journal) journal->push_back(name() + "." + what);
    }
};

// The journal is attached after AddComponent returns. That is early enough here because Hooks
// records nothing at Awake or OnEnable, and its Start waits for a frame.
Hooks* Watch(GameObject* go, Journal& journal) {
    auto* h = go->AddComponent<Hooks>();
    h->journal = &journal;
    return h;
}

class FrameContractTest : public testing::Test {
protected:
    // Members are destroyed in reverse order, so the harness goes first and an OnDestroy noted
    // during its shutdown still finds a living journal. Swapping these two lines would leave
    // watched objects with a dangling pointer.
    Journal journal;
    testkit::EngineHarness h;
};

TEST_F(FrameContractTest, OneFrameRunsItsPhasesInTheDocumentedOrder) {
    // The builder is empty, so the one trace this scene leaves in the journal is the note from the
    // sceneLoaded listener.
    h.scenes().Register("Next", [] {});
    SceneManager::sceneLoaded().AddListener([this](Scene, LoadSceneMode) { journal.push_back("scene loaded"); });
    // Started in an earlier frame: a canvas element that takes the press and meets a trigger.
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject* old = GameObject::CreateUI("Old", canvas->transform());
    old->rectTransform()->SetSizeDelta({100, 100});
    old->AddComponent<Image>();
    Hooks* hooks = Watch(old, journal);
    GameObject* doomed = GameObject::Create("Doomed");
    Watch(doomed, journal);
    // This warm-up frame uses up the Start of Old and Doomed. In the measured frame New is
    // therefore the one object left to start.
    h.Step(0.02f);
    // Between frames: what comes due in the next one.
    old->AddComponent<BoxCollider2D>()->SetSizeToRect(true);
    // Old carries the body and Zone only a trigger collider. Old's 100 by 100 box lies inside
    // Zone's 300 by 300 one, so the next physics step reports a contact. Zone has no Hooks, hence
    // a single TriggerEnter entry.
    old->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    GameObject* zone = GameObject::CreateUI("Zone", canvas->transform());
    zone->rectTransform()->SetSizeDelta({300, 300});
    zone->AddComponent<BoxCollider2D>()->SetSizeToRect(true);
    zone->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    Watch(GameObject::Create("New"), journal);
    // The lambda captures nothing and takes the journal as an argument. It is a temporary that
    // dies with this statement, while the routine lives on: captures would die with the lambda,
    // but parameters are kept in the coroutine's own frame.
    hooks->StartCoroutine([](Journal& j) -> Routine {
        co_await WaitForFixedUpdate{};
        j.push_back("routine after the fixed step");
    }(journal));
    // Destroying Doomed from the routine phase places the cut between Update and LateUpdate:
    // Doomed still appears in the first and is missing from the second. The scene requested here
    // is announced last of all, after the destruction.
    hooks->StartCoroutine([](Journal& j, GameObject* d) -> Routine {
        co_await NextFrame{};
        j.push_back("routine");
        Object::Destroy(d);  // skipped from now on, freed at the end of the frame
        SceneManager::LoadScene("Next", LoadSceneMode::Additive);
    }(journal, doomed));
    hooks->StartCoroutine([](Journal& j) -> Routine {
        co_await WaitForEndOfFrame{};
        j.push_back("routine at the end of the frame");
    }(journal));
    base::MainQueue::Instance().Post([this] { journal.push_back("main-queue action"); });
    // Even with a delay of zero the callback does not run inside this call; it waits for the tween
    // phase of the next frame.
    Tweens::DelayedCall(0.0f, [this] { journal.push_back("tween callback"); });
    InputSystem::Current().PressTouch(0, {540, 960});
    // Clearing comes last, after all the preparation, so that the journal holds the entries of
    // exactly one frame.
    journal.clear();

    h.Step(0.02f);
    // Within a phase, behaviours run in the order they were made: Old, Doomed, New. The 0.02 s
    // frame contains one fixed step, so each FixedUpdate appears once.
    const Journal expected = {
        "New.Start",  // start of behaviours made before
        "Old.FixedUpdate", "Doomed.FixedUpdate", "New.FixedUpdate",  // fixed step: behaviours,
        "Old.TriggerEnter",                                           //   physics and its contacts,
        "routine after the fixed step",                               //   the fixed-step routines
        "Old.PointerDown",                                            // the event system
        "Old.Update", "Doomed.Update", "New.Update",                  // Update
        "main-queue action",                                          // the main-thread queue
        "routine",                                                    // routines
        "tween callback",                                             // tweens
        "Old.LateUpdate", "New.LateUpdate",                           // LateUpdate (Doomed skipped)
        "routine at the end of the frame",                            // end-of-frame routines
        "Doomed.OnDestroy",                                           // destruction
        "scene loaded",                                               // scene activation
    };
    // The whole sequence is compared, so an extra or repeated entry fails the test just as a
    // misplaced one does.
    EXPECT_EQ(journal, expected);
}

// Switches another behaviour on in its first fixed update.
class Enabler : public Behaviour {
public:
    Behaviour* target = nullptr;
    void FixedUpdate() override {
        // The target is cleared before it is switched on, so later fixed steps find null and leave
        // the behaviour alone.
        if (target) std::exchange(target, nullptr)->SetEnabled(true);
    }
};

TEST_F(FrameContractTest, ABehaviourSwitchedOnInTheFixedStepStartsBeforeThatFramesUpdate) {
    GameObject* go = GameObject::Create("Late");
    Hooks* late = Watch(go, journal);
    late->SetEnabled(false);
    h.Step(0.01f);  // no fixed step yet: Late has not started
    go->AddComponent<Enabler>()->target = late;
    journal.clear();
    // The two frames of 0.01 s add up to the 0.02 s of one fixed step, so the Enabler's
    // FixedUpdate runs here for the first time.
    h.Step(0.01f);  // the first fixed step: the Enabler starts, then switches Late on
    // There is no Late.FixedUpdate: the behaviour is switched on while that step is already under
    // way. Its Start still fits in between the fixed step and Update, so no Update runs on an
    // unstarted behaviour.
    EXPECT_EQ(journal, (Journal{"Late.Start", "Late.Update", "Late.LateUpdate"}));
}

// A switched-off behaviour, or one on a hidden object, misses every per-frame hook once started.
TEST_F(FrameContractTest, SwitchedOffAndHiddenBehavioursMissThePerFrameHooks) {
    Watch(GameObject::Create("On"), journal);
    Hooks* off = Watch(GameObject::Create("Off"), journal);
    GameObject* hidden = GameObject::Create("Hidden");
    Watch(hidden, journal);
    // All three start in this frame, which keeps Start entries out of both comparisons below.
    h.Step(0.02f);
    off->SetEnabled(false);
    hidden->SetActive(false);
    journal.clear();
    h.Step(0.02f);
    EXPECT_EQ(journal, (Journal{"On.FixedUpdate", "On.Update", "On.LateUpdate"}));
    off->SetEnabled(true);
    hidden->SetActive(true);
    journal.clear();
    h.Step(0.02f);
    // Coming back does not repeat Start, and both behaviours return to their old places in the
    // order instead of moving to the end.
    EXPECT_EQ(journal, (Journal{"On.FixedUpdate", "Off.FixedUpdate", "Hidden.FixedUpdate", "On.Update", "Off.Update",
                                "Hidden.Update", "On.LateUpdate", "Off.LateUpdate", "Hidden.LateUpdate"}));
}

TEST_F(FrameContractTest, LookupsAndInactiveObjects) {
    h.scenes().Register("Scene", [] {
        GameObject* root = GameObject::Create("Root");
        GameObject* hidden = GameObject::Create("Hidden", root->transform());
        GameObject* leaf = GameObject::Create("Leaf", hidden->transform());
        leaf->AddComponent<Hooks>();
        // Leaf and Shown share a tag on purpose. While Hidden is off a tag search must give Shown
        // alone, and once it is on the count rises to two.
        leaf->SetTag("Player");
        // Leaf's own active flag stays on; it is inactive through its parent alone. This is what
        // separates the lookups that test the whole chain from a check of the object's own flag.
        hidden->SetActive(false);
        GameObject* shown = GameObject::Create("Shown", root->transform());
        shown->SetTag("Player");
    });
    h.LoadScene("Scene");
    GameObject* root = GameObject::Find("Root");
    Transform* leaf = root->transform()->Find("Hidden/Leaf");
    ASSERT_NE(leaf, nullptr) << "a path below a transform reaches inactive objects";
    struct Case {
        const char* lookup;
        bool found;
        bool expected;
    };
    // Every lookup runs while this table is being built, with Hidden still off. The loop below
    // merely compares the stored results, so switching Hidden on afterwards cannot change them.
    const Case cases[] = {
        {"GameObject::Find of an inactive object", GameObject::Find("Hidden") != nullptr, false},
        {"GameObject::Find of an active child of an inactive one", GameObject::Find("Leaf") != nullptr, false},
        {"GameObject::Find by a path through an inactive object", GameObject::Find("Root/Hidden/Leaf") != nullptr, false},
        {"GameObject::Find by a path to an active object", GameObject::Find("Root/Shown") != nullptr, true},
        {"FindWithTag skips an inactive object", GameObject::FindWithTag("Player") == GameObject::Find("Shown"), true},
        {"FindGameObjectsWithTag", GameObject::FindGameObjectsWithTag("Player").size() == 1, true},
        {"FindObjectOfType, active only", FindObjectOfType<Hooks>() != nullptr, false},
        {"FindObjectOfType, inactive included", FindObjectOfType<Hooks>(true) != nullptr, true},
        {"FindObjectsOfType, inactive included", FindObjectsOfType<Hooks>(true).size() == 1, true},
        {"GetComponentInChildren, active only", root->GetComponentInChildren<Hooks>() != nullptr, false},
        {"GetComponentInChildren, inactive included", root->GetComponentInChildren<Hooks>(true) != nullptr, true},
        {"GetComponentsInChildren, inactive included", root->GetComponentsInChildren<Hooks>(true).size() == 1, true},
        {"GetComponentInParent from an inactive object, active only",
         leaf->gameObject()->GetComponentInParent<Hooks>() != nullptr, false},
        {"GetComponentInParent reaches an active ancestor",
         leaf->gameObject()->GetComponentInParent<Transform>() == root->transform(), true},
        {"GetComponentInParent from an inactive object, inactive included",
         leaf->gameObject()->GetComponentInParent<Hooks>(true) != nullptr, true},
        {"GetComponent on an inactive object", leaf->GetComponent<Hooks>() != nullptr, true},
    };
    for (const Case& c : cases) EXPECT_EQ(c.found, c.expected) << c.lookup;
    // Once the object shows, the active-only lookups find it.
    leaf->parent()->gameObject()->SetActive(true);
    // Leaf itself was not touched; showing its parent was enough to make it active in the
    // hierarchy.
    EXPECT_NE(GameObject::Find("Leaf"), nullptr);
    EXPECT_NE(FindObjectOfType<Hooks>(), nullptr);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player").size(), 2u);
}

TEST_F(FrameContractTest, TheFixedStepWaitResumesAfterThePhysicsOfTheNextFixedStepOnly) {
    Hooks* host = GameObject::Create("Host")->AddComponent<Hooks>();
    // This frame takes one whole fixed step and leaves no remainder, so the shorter frames below
    // start counting from zero: 0.01 s gives no step, and another 0.01 s completes one.
    h.Step(0.02f);
    std::vector<double> resumed;
    host->StartCoroutine([](std::vector<double>& at) -> Routine {
        for (;;) {
            co_await WaitForFixedUpdate{};
            // The routine stores the fixed clock, not the frame's time, so resumptions within one
            // frame can be told apart.
            at.push_back(Time::fixedTime());
        }
    }(resumed));
    h.Step(0.01f);  // no fixed step in this frame
    EXPECT_TRUE(resumed.empty());
    h.Step(0.01f);  // one
    ASSERT_EQ(resumed.size(), 1u);
    // A frame of 0.06 s holds three steps of 0.02 s, which brings the total from one resumption to
    // four.
    h.Step(0.06f);  // three: it resumes after each
    ASSERT_EQ(resumed.size(), 4u);
    // Entries 1 and 3 lie two steps apart, 2 x 0.02 = 0.04 s, although they come from the same
    // frame. The fixed clock must therefore advance with every step.
    EXPECT_NEAR(resumed[3] - resumed[1], 0.04, 1e-6);
}

TEST_F(FrameContractTest, StoppingRoutinesAndRoutinesOnAnotherComponent) {
    Hooks* level = GameObject::Create("Level")->AddComponent<Hooks>();
    Hooks* service = GameObject::Create("Service")->AddComponent<Hooks>();
    int mine = 0, onService = 0;
    // The counter goes up before the first wait, and a routine runs up to that wait inside
    // StartCoroutine. Starting one thus counts as a tick before any frame has run, and the totals
    // below depend on it.
    auto ticking = [](int& n) -> Routine {
        for (;;) {
            ++n;
            co_await NextFrame{};
        }
    };
    level->StartCoroutine(ticking(mine));
    level->StartCoroutine(ticking(mine));
    service->StartCoroutine(ticking(onService));  // started from the level's code, on the service
    h.Steps(2);
    // Two routines give 2 ticks at their start and 2 in each of two frames: 2 + 4 = 6.
    EXPECT_EQ(mine, 6);
    level->StopAllCoroutines();
    h.Steps(2);
    EXPECT_EQ(mine, 6) << "both of the level's routines stopped";
    // One tick at the start and one in each of four frames make 5.
    EXPECT_EQ(onService, 5) << "the service's routine runs on";
    // A routine started on another component lives and dies with that one, not with the starter.
    service->StartCoroutine(ticking(onService));
    Object::Destroy(level->gameObject());
    h.Steps(2);
    // The second routine adds 1 at its start, making 6, and then both tick in two frames: 6 + 4 =
    // 10.
    EXPECT_EQ(onService, 10);
    // Hiding the object is enough to halt the routines of its components; the count stays at 10
    // without a call to StopAllCoroutines.
    service->gameObject()->SetActive(false);
    h.Steps(2);
    EXPECT_EQ(onService, 10);
}

TEST_F(FrameContractTest, FocusPauseAndQuitReachTheActiveBehaviours) {
    Watch(GameObject::Create("Active"), journal);
    GameObject* hidden = GameObject::Create("Hidden");
    Watch(hidden, journal);
    hidden->SetActive(false);
    h.Step();
    journal.clear();
    h.engine().SetFocused(false);
    // Repeating the current state must be silent, which is why the expected list has a single
    // Focus(false).
    h.engine().SetFocused(false);  // no change, no call
    h.engine().SetFocused(true);
    h.engine().SetPaused(true);
    h.engine().SetPaused(false);
    Application::Quit();
    EXPECT_EQ(journal, (Journal{"Active.Focus(false)", "Active.Focus(true)", "Active.Pause(true)", "Active.Pause(false)"}))
        << "Quit waits for the end of the frame";
    journal.clear();
    h.Step();
    // Entries are counted instead of comparing the journal, because this frame also notes its
    // ordinary hooks.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Active.Quit"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Hidden.Quit"), 0);
    // The quit requested through Application has already been delivered, so asking the engine
    // directly must not send the hook a second time.
    h.engine().Quit();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Active.Quit"), 1) << "once";
}

TEST_F(FrameContractTest, AFrameAdvancesGameTimeByAtMostTheMaximumFrameTime) {
    struct Case {
        float maximum, timeScale, frame;
        double gameTime, realTime;
    };
    // The third row fixes the order of the two operations: 1.0 s is capped to 0.1 and then halved
    // to 0.05. Scaling first would give 0.5, capped to 0.1. In the fourth row the frame is below
    // the cap and doubles to 2.0.
    const Case cases[] = {
        {1.0f / 3.0f, 1.0f, 1.0f, 1.0 / 3.0, 1.0},   // the default cap
        {1.0f / 3.0f, 1.0f, 0.2f, 0.2, 0.2},         // below it: the whole frame
        {0.1f, 0.5f, 1.0f, 0.05, 1.0},               // capped, then scaled
        {10.0f, 2.0f, 1.0f, 2.0, 1.0},
    };
    for (const Case& c : cases) {
        Time::SetMaximumDeltaTime(c.maximum);
        Time::SetTimeScale(c.timeScale);
        // The clocks run on from row to row, so each row measures the difference from its own
        // starting values.
        const double time = Time::time(), real = Time::realtimeSinceStartup();
        h.Step(c.frame);
        EXPECT_NEAR(Time::time() - time, c.gameTime, 1e-6) << c.maximum << " " << c.timeScale << " " << c.frame;
        EXPECT_NEAR(Time::deltaTime(), c.gameTime, 1e-6);
        // Neither the cap nor the scale touches the real-time clock or the unscaled delta; both
        // follow the full length of the frame.
        EXPECT_NEAR(Time::realtimeSinceStartup() - real, c.realTime, 1e-6);
        EXPECT_NEAR(Time::unscaledDeltaTime(), c.frame, 1e-6);
    }
}

// Only the hooks a type overrides are called each frame, however the override is declared.
class PrivateUpdate : public Behaviour {
public:
    int updates = 0;

private:
    // C++ checks access against the static type of the call, so a virtual call through the base
    // class reaches this override although it is private.
    void Update() override { ++updates; }
};
// Declares no hook of its own, so the Update it inherits has to count as overridden for this type
// as well.
class IndirectUpdate : public PrivateUpdate {};
template <class T>
class TemplateUpdate : public Behaviour {
public:
    T updates{};
    void LateUpdate() override { ++updates; }
};

TEST_F(FrameContractTest, HooksDeclaredPrivatelyInheritedOrInTemplatesAreCalled) {
    GameObject* go = GameObject::Create("Hooks");
    auto* own = go->AddComponent<PrivateUpdate>();
    auto* inherited = go->AddComponent<IndirectUpdate>();
    auto* templated = go->AddComponent<TemplateUpdate<int>>();
    // Start and the first Update fall in the same frame, so three frames give three calls, not
    // two.
    h.Steps(3);
    EXPECT_EQ(own->updates, 3);
    EXPECT_EQ(inherited->updates, 3);
    EXPECT_EQ(templated->updates, 3);
    EXPECT_TRUE(own->Overrides(Hook::Update));
    // The answer is given per hook: overriding Update does not mark LateUpdate as overridden too.
    EXPECT_FALSE(own->Overrides(Hook::LateUpdate));
    EXPECT_FALSE(go->GetComponent<Transform>()->Overrides(Hook::Update));
    // A copy keeps what it overrides.
    auto* copied = Instantiate(*go)->GetComponent<TemplateUpdate<int>>();
    // Counting from the copy's present value keeps the check independent of whatever count the
    // copy begins with.
    const int before = copied->updates;
    h.Steps(2);
    EXPECT_EQ(copied->updates, before + 2);
}

}  // namespace
