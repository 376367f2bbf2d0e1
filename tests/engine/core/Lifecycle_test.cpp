/*
 * Checks when behaviours wake, start, update and die, and what clones and template instances take
 * with them. Recorder components, attached through Record, write "object.hook" entries to the
 * fixture's journal, and their callbacks let a test act from inside a hook. The harness loads
 * scenes and runs frames; tests often clear the journal first, so that an exact comparison covers
 * one stretch of time. Where objects are destroyed, the tests keep Ref handles, which turn null,
 * because a raw pointer would dangle.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "testkit/core/EngineHarness.h"
#include "tests/engine/core/Recorder.h"

using namespace engine;
using enginetest::Journal;
using enginetest::Record;
using enginetest::Recorder;
using testing::ElementsAre;

namespace {

class LifecycleTest : public testing::Test {
protected:
    Journal journal;  // outlives the engine, whose shutdown still writes to it
    testkit::EngineHarness h;
};

TEST_F(LifecycleTest, SceneIsBuiltWholeBeforeAnyAwakeThenStartsBeforeFirstUpdate) {
    Recorder* seenByA = nullptr;
    h.scenes().Register("Two", [&] {
        auto* a = GameObject::Create("A");
        auto* b = GameObject::Create("B", a->transform());
        // B has no Recorder yet when this callback is set; it gets one on the next line. The
        // lookup can succeed only if A's Awake waits until the builder has returned.
        Record(a, journal)->onAwake = [&](Recorder&) { seenByA = GameObject::Find("B")->GetComponent<Recorder>(); };
        Record(b, journal);
    });
    h.LoadScene("Two");
    EXPECT_THAT(journal, ElementsAre("A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"));
    EXPECT_NE(seenByA, nullptr) << "B's components must exist when A wakes";
    journal.clear();
    h.Step();
    // All the Starts come before the first Update, so an Update may rely on every object of the
    // scene having started.
    EXPECT_THAT(journal, ElementsAre("A.Start", "B.Start", "A.Update", "B.Update"));
}

// Switched off and on again while the scene is built, a lone object still waits for the build's
// end and wakes in its turn.
TEST_F(LifecycleTest, AnObjectSwitchedOffAndOnDuringTheBuildWakesInItsTurn) {
    h.scenes().Register("Toggled", [&] {
        Record(GameObject::Create("A"), journal);
        auto* b = GameObject::Create("B");
        Record(b, journal);
        // Outside a build, activation wakes an object at once. Here the toggle must neither wake B
        // early nor move it behind C.
        b->SetActive(false);
        b->SetActive(true);
        Record(GameObject::Create("C"), journal);
    });
    h.LoadScene("Toggled");
    EXPECT_THAT(journal, ElementsAre("A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "C.Awake", "C.OnEnable"));
}

TEST_F(LifecycleTest, ObjectsMadeDuringAwakeWakeAtOnceAndThoseMadeDuringStartStartNextFrame) {
    auto* a = GameObject::Create("A");
    // A is switched off first because adding the Recorder to an active object would run Awake
    // before onAwake could be set.
    a->SetActive(false);
    Record(a, journal)->onAwake = [&](Recorder&) { Record(GameObject::Create("FromAwake"), journal); };
    a->SetActive(true);
    // The new object's Awake and OnEnable are nested inside A's Awake, ahead of A's own OnEnable.
    EXPECT_THAT(journal, ElementsAre("A.Awake", "FromAwake.Awake", "FromAwake.OnEnable", "A.OnEnable"));
    journal.clear();
    auto* s = GameObject::Create("S");
    Record(s, journal)->onStart = [&](Recorder& r) {
        if (r.name() == "S") Record(GameObject::Create("FromStart"), journal);
    };
    journal.clear();
    h.Step();
    EXPECT_THAT(journal, testing::Not(testing::Contains("FromStart.Update")));
    EXPECT_THAT(journal, testing::Contains("FromStart.Awake"));
    journal.clear();
    h.Step();
    // A and S update in this frame as well, so the check asks for a superset, not an exact list.
    EXPECT_THAT(journal, testing::IsSupersetOf({"FromStart.Start", "FromStart.Update"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndSkipsLaterCallbacks) {
    auto* killer = GameObject::Create("Killer");
    auto* victim = GameObject::Create("Victim");
    Ref<GameObject> victimRef = victim;
    auto* killerRec = Record(killer, journal);  // updates first: made first
    Ref<Recorder> victimRec = Record(victim, journal);
    killerRec->onUpdate = [&](Recorder&) {
        Object::Destroy(victimRef.get());
        EXPECT_TRUE(victimRef) << "still there until the frame ends";
    };
    h.Step();  // Start for both; Killer's Update destroys Victim before its Update
    // Victim misses its Update as soon as it is marked for destruction, although its handle stays
    // valid until the frame ends.
    EXPECT_THAT(journal, testing::Not(testing::Contains("Victim.Update")));
    EXPECT_THAT(journal, testing::IsSupersetOf({"Victim.OnDisable", "Victim.OnDestroy"}));
    EXPECT_FALSE(victimRef);
    EXPECT_FALSE(victimRec);
    EXPECT_EQ(victimRec.get(), nullptr);
    // get() on an empty handle quietly returns null, whereas going through the arrow throws, so a
    // stale access shows up as an error.
    EXPECT_THROW(victimRec->enabled(), MissingReferenceError);
}

TEST_F(LifecycleTest, HandlesStayNullWhenTheirSlotIsReused) {
    Ref<GameObject> old = GameObject::Create("Old");
    Object::DestroyImmediate(old.get());
    std::vector<Ref<GameObject>> fresh;
    // Several new objects give the freed slot a chance to be taken again. A handle that remembered
    // the slot alone would then come back to life pointing at a stranger.
    for (int i = 0; i < 8; ++i) fresh.emplace_back(GameObject::Create("New"));
    EXPECT_FALSE(old);
    for (auto& r : fresh) EXPECT_TRUE(r);
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsItsObject) {
    auto* go = GameObject::Create("Holder");
    Ref<Recorder> rec = Record(go, journal);
    h.Step();
    Object::Destroy(rec.get());
    // Lookups skip the component from the moment it is marked, while the handle turns null only
    // after the next frame has ended.
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr) << "a destroyed component reads as missing at once";
    h.Step();
    EXPECT_FALSE(rec);
    EXPECT_TRUE(Ref<GameObject>(go));
    EXPECT_THAT(journal, testing::IsSupersetOf({"Holder.OnDisable", "Holder.OnDestroy"}));
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTime) {
    Ref<GameObject> go = GameObject::Create("Late");
    Object::Destroy(go.get(), 0.5f);
    h.Advance(0.45f);
    EXPECT_TRUE(go);
    // Game time now stands at 0.45 + 0.1 = 0.55 s, past the 0.5 s delay.
    h.Advance(0.1f);
    EXPECT_FALSE(go);
}

TEST_F(LifecycleTest, InactiveObjectsWakeOnFirstActivationAndDisableWithTheirParent) {
    auto* parent = GameObject::Create("Parent");
    auto* child = GameObject::Create("Child", parent->transform());
    child->SetActive(false);
    Record(child, journal);
    EXPECT_TRUE(journal.empty()) << "an inactive object does not wake";
    child->SetActive(true);
    EXPECT_THAT(journal, ElementsAre("Child.Awake", "Child.OnEnable"));
    journal.clear();
    parent->SetActive(false);
    // Hiding the parent leaves the child's own flag on, which is why showing the parent again is
    // enough to bring the child back.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_THAT(journal, ElementsAre("Child.OnDisable"));
    journal.clear();
    h.Step();
    EXPECT_TRUE(journal.empty()) << "no Start or Update while inactive";
    parent->SetActive(true);
    h.Step();
    // Awake is not repeated on the second activation, but Start, which had been held back so far,
    // now runs once before Update.
    EXPECT_THAT(journal, ElementsAre("Child.OnEnable", "Child.Start", "Child.Update"));
}

TEST_F(LifecycleTest, DisabledBehaviourSkipsStartUntilEnabled) {
    auto* rec = Record(GameObject::Create("D"), journal);
    rec->SetEnabled(false);
    // Drops the entries from waking D and switching it off, so what follows shows that neither
    // Start nor Update runs while it is disabled.
    journal.clear();
    h.Steps(2);
    EXPECT_TRUE(journal.empty());
    rec->SetEnabled(true);
    h.Step();
    EXPECT_THAT(journal, ElementsAre("D.OnEnable", "D.Start", "D.Update"));
}

TEST_F(LifecycleTest, ExceptionsInCallbacksAreLoggedAndTheFrameGoesOn) {
    auto* bad = Record(GameObject::Create("Bad"), journal);
    Record(GameObject::Create("Good"), journal);
    // Bad was made first and so updates first; an exception that escaped its hook would keep Good
    // from updating.
    bad->onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
    h.Step();
    EXPECT_THAT(journal, testing::Contains("Good.Update"));
    EXPECT_TRUE(h.log().Contains(base::LogLevel::Exception, "boom"));
}

// ---- cloning and templates

class Pointer : public Behaviour {
public:
    // The handles come in three forms, to an object, to a component and inside a vector, and
    // cloning must find and remap them in each.
    Ref<GameObject> target;
    Ref<Pointer> peer;
    std::vector<Ref<Transform>> list;
    int value = 0;
};

TEST_F(LifecycleTest, CloneRemapsHandlesInsideTheCopyAndKeepsOutsideOnes) {
    auto* outside = GameObject::Create("Outside");
    auto* root = GameObject::Create("Bucket");
    auto* lid = GameObject::Create("Lid", root->transform());
    auto* p = root->AddComponent<Pointer>();
    auto* q = lid->AddComponent<Pointer>();
    p->target = lid;
    p->peer = q;
    // One list mixes a handle inside the copied tree with one outside it, so remapping has to be
    // decided element by element.
    p->list = {lid->transform(), outside->transform()};
    p->value = 7;
    q->target = outside;
    lid->transform()->SetLocalPosition({1, 2, 0});

    GameObject* copy = Instantiate(*root);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Bucket(Clone)");
    auto* cp = copy->GetComponent<Pointer>();
    GameObject* copyLid = copy->transform()->GetChild(0)->gameObject();
    EXPECT_NE(copyLid, lid);
    EXPECT_EQ(cp->target.get(), copyLid);
    EXPECT_EQ(cp->peer.get(), copyLid->GetComponent<Pointer>());
    EXPECT_EQ(cp->list[0].get(), copyLid->transform());
    EXPECT_EQ(cp->list[1].get(), outside->transform());
    EXPECT_EQ(copyLid->GetComponent<Pointer>()->target.get(), outside);
    EXPECT_EQ(cp->value, 7);
    EXPECT_EQ(copyLid->transform()->localPosition(), Vector3(1, 2, 0));
    EXPECT_EQ(p->target.get(), lid) << "the original is untouched";
}

TEST_F(LifecycleTest, TemplateInstancesAreFreshAndKeepTheirLocalPlacementUnderAParent) {
    Prefab tick("Tick", [&] {
        auto* go = GameObject::Create("Tick");
        go->transform()->SetLocalPosition({5, 0, 0});
        Record(go, journal);
        return go;
    });
    auto* parent = GameObject::Create("Parent");
    parent->transform()->SetPosition({100, 0, 0});
    GameObject* a = Instantiate(tick, parent->transform());
    // A position passed explicitly is a world position. The instance lands at (1, 1, 0) despite
    // its parent at x = 100, whereas the overload without one keeps the local offset: 100 + 5 =
    // 105.
    GameObject* b = Instantiate(tick, Vector3(1, 1, 0), Quaternion::identity(), parent->transform());
    EXPECT_NE(a, b);
    EXPECT_EQ(a->name(), "Tick(Clone)");
    EXPECT_EQ(a->transform()->position(), Vector3(105, 0, 0));
    EXPECT_EQ(b->transform()->position(), Vector3(1, 1, 0));
    // Exactly two pairs, both under the clone's name: building the template itself wakes nothing.
    EXPECT_THAT(journal, ElementsAre("Tick(Clone).Awake", "Tick(Clone).OnEnable", "Tick(Clone).Awake",
                                     "Tick(Clone).OnEnable"));
}

}  // namespace
