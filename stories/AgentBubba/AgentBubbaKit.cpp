/*
 * Supplies the shared steps of the story's levels in two halves. The first serves running actors:
 * tweens towards reference transforms, endless loops built from them, and helpers for drop places,
 * rotating controls and task reports, most of which accept null and then do nothing or just wait.
 * The second serves scene builders: BeginActorLevel creates and wires the level object, its
 * officers, the input and the drag area, and the ActorScreen it returns is what Source needs to
 * place its sounds. Touchable and Point then add what the actors act on.
 */
#include "stories/AgentBubba/AgentBubbaKit.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/tween/Tweens.h"
#include "game/actors/GetInputOfficer.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/actors/InputManager.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelItemAndInputManagementOfficer.h"
#include "game/actors/LevelPreperationOfficer.h"
#include "game/actors/LevelTaskOfficer.h"

namespace game::agentbubba {

// A missing target or reference keeps the step's time, so the rest of a sequence stays in step.
Tween MoveTo(Transform* target, const Transform* reference, float duration) {
    if (!target || !reference) return Tweens::DelayedCall(duration, [] {});
    return Tweens::Move(target, reference->position(), duration);
}

Tween MoveXTo(Transform* target, const Transform* reference, float duration) {
    if (!target || !reference) return Tweens::DelayedCall(duration, [] {});
    return Tweens::MoveX(target, reference->position().x, duration);
}

Tween MoveYTo(Transform* target, const Transform* reference, float duration) {
    if (!target || !reference) return Tweens::DelayedCall(duration, [] {});
    return Tweens::MoveY(target, reference->position().y, duration);
}

Tween RotateTo(Transform* target, const Transform* reference, float duration) {
    if (!target || !reference) return Tweens::DelayedCall(duration, [] {});
    return Tweens::Rotate(target, reference->eulerAngles(), duration);
}

// Both objects need a RectTransform; if either lacks one, the step becomes a plain wait of the
// same length.
Tween WidthTo(Transform* target, const Transform* reference, float duration) {
    RectTransform* rect = target ? target->gameObject()->rectTransform() : nullptr;
    const RectTransform* width = reference ? reference->gameObject()->rectTransform() : nullptr;
    if (!rect || !width) return Tweens::DelayedCall(duration, [] {});
    return Tweens::SizeDeltaX(rect, width->rect().width, duration);
}

void SetShown(GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

void SetShown(Transform* t, bool shown) {
    if (t) t->gameObject()->SetActive(shown);
}

// Hiding comes first, so the same transform passed for both ends up shown.
void ReplaceWith(Transform* hide, Transform* show) {
    SetShown(hide, false);
    SetShown(show, true);
}

namespace {
// fmod keeps the sign and leaves a value between -360 and 360, so one correction is enough: 270
// becomes -90, and -180 becomes 180, which keeps the upper end included and the lower one out.
float Signed(float angle) {
    float a = std::fmod(angle, 360.0f);
    if (a > 180.0f) a -= 360.0f;
    if (a <= -180.0f) a += 360.0f;
    return a;
}
}  // namespace

// Lasts 1.1 s in all: 0.15 to raise, 0.2 of pause and five turns of 0.15. The turns start and end
// with `second`, so the arm is left there and not back at `first`.
Sequence ArmWave(Transform* arm, Transform* first, Transform* second) {
    Sequence s = Tweens::NewSequence();
    s.Append(RotateTo(arm, first, 0.15f)).AppendInterval(0.2f);
    for (int i = 0; i < 5; ++i) s.Append(RotateTo(arm, i % 2 == 0 ? second : first, 0.15f));
    return s;
}

std::optional<Sequence> SweatLoop(Transform* drops, float step) {
    if (!drops) return std::nullopt;
    Sequence s = Tweens::NewSequence();
    for (bool shown : {true, false})
        for (Transform* drop : drops->children()) {
            // The callbacks run long after this function returns, so each holds its own Ref and
            // looks the drop up when it fires.
            Ref<Transform> d = drop;
            s.AppendCallback([d, shown] { SetShown(d.get(), shown); }).AppendInterval(step);
        }
    s.SetLoops(-1);
    return s;
}

std::optional<Sequence> SwayLoop(Transform* t, Transform* first, Transform* second, float step) {
    if (!t || !first || !second) return std::nullopt;
    // The loop ends at `first`, so starting there makes the first cycle like the later ones,
    // without a jump. A cycle is four steps: at 0.5 s each, 2 s.
    t->SetEulerAngles(first->eulerAngles());
    Sequence s = Tweens::NewSequence();
    s.AppendInterval(step).Append(RotateTo(t, second, step));
    s.AppendInterval(step).Append(RotateTo(t, first, step));
    s.SetLoops(-1);
    return s;
}

std::optional<Sequence> TiptoeLoop(Transform* t, Transform* to, Transform* from, float step) {
    if (!t || !to || !from) return std::nullopt;
    // Starting at `from` matches where each cycle ends. With no pauses a cycle is two steps, half
    // as long as a sway with the same step.
    t->SetRotation(from->rotation());
    Sequence s = Tweens::NewSequence();
    s.Append(RotateTo(t, to, step)).Append(RotateTo(t, from, step));
    s.SetLoops(-1);
    return s;
}

void CompleteTask(const LevelActor* level, const std::string& taskCode) {
    if (level && level->levelTaskOfficer) level->levelTaskOfficer->TaskIsCompleted(taskCode);
}

void FailTask(const LevelActor* level, float delay) {
    if (level && level->levelTaskOfficer) level->levelTaskOfficer->TaskFailed(delay);
}

void TakeInput(const InteractableObjectsActorAbstract* actor) {
    if (actor && actor->relatedInteractableActor) actor->relatedInteractableActor->interactable = true;
}

// The sound plays even when nothing else happens: without a touchable object or a drop place the
// item stays where it is and `arrived` is not called. A caller that must go on in that case cannot
// rely on the callback.
void SettleOnNearestPlace(InteractableObjectsActorAbstract& item, AudioSource* sound,
                          std::function<void(GameObject* place)> arrived) {
    LevelActor::CheckIfSoundOnAndPlay(sound);
    InteractibleObjectActor* object = item.relatedInteractableActor.get();
    Transform* place = object ? NearestTarget(item.transform(), *object) : nullptr;
    if (!place) return;
    // Held as a Ref across the 0.2 s slide, so `arrived` has to be ready for a null place.
    Ref<GameObject> placeObject = place->gameObject();
    Tweens::Move(item.transform(), place->position(), 0.2f).OnComplete([placeObject, arrived = std::move(arrived)] {
        arrived(placeObject.get());
    });
}

// An empty entry in the target list is passed on as a null transform.
Transform* NearestTarget(const Transform* item, const InteractibleObjectActor& object) {
    return InteractableObjectsActorAbstract::FindTheClosestTarget(
        item, object.multipleTargetObjects, [](const Ref<GameObject>& go) { return go ? go->transform() : nullptr; });
}

Transform* SpotPicture(const Transform* container, const GameObject* spot) {
    if (!container || !spot) return nullptr;
    // Digits are tried in the order 0 to 3, not in the order they stand in the name: "Spot31"
    // picks child 1. The first digit found settles it, so if the container has too few children
    // the result is null and no later digit is tried.
    for (int digit = 0; digit < 4; ++digit) {
        if (spot->name().find(static_cast<char>('0' + digit)) == std::string::npos) continue;
        return digit < container->childCount() ? container->GetChild(digit) : nullptr;
    }
    return nullptr;
}

// NearestTarget searches this same list, so a place taken off is no longer offered to later drops.
// A place listed twice stays available once more.
void RemoveTarget(InteractibleObjectActor* object, const GameObject* place) {
    if (!object) return;
    auto& targets = object->multipleTargetObjects;
    auto it = std::find_if(targets.begin(), targets.end(), [&](const Ref<GameObject>& t) { return t.get() == place; });
    if (it != targets.end()) targets.erase(it);
}

void TurnBy(Transform* control, float step, float deadZone) {
    // Each step is judged alone and small ones are not added up, so a slow turn made of steps
    // under the dead zone does not move the control. A step equal to the dead zone counts.
    if (!control || std::fabs(step) < deadZone) return;
    control->Rotate({0, 0, step});
}

// The Refs are taken by value because the coroutine keeps its own copies of them while it waits;
// references to the caller's variables could dangle by then.
Routine BackToRest(Ref<Transform> control, Ref<InteractibleObjectActor> object) {
    co_await WaitForSeconds{0.35f};
    // Checked after the wait, since the control can disappear during it.
    if (!control) co_return;
    Tweens::Rotate(control.get(), Vector3::zero(), 0.2f).OnComplete([object] {
        if (object) object->interactable = true;
    });
}

// The local angle leaves out any turn of the parents, while SignedZ includes it; the two agree
// under unturned parents. Null counts as 0.
float SignedLocalZ(const Transform* t) { return t ? Signed(t->localEulerAngles().z) : 0.0f; }
float SignedZ(const Transform* t) { return t ? Signed(t->eulerAngles().z) : 0.0f; }

}  // namespace game::agentbubba

namespace stories::agentbubba {

using namespace engine;
using namespace content::scene;

ActorScreen BeginActorLevel(int index, const std::string& background, std::vector<std::string> tasks) {
    return BeginActorLevel("AgentBubba", index, background, std::move(tasks));
}

ActorScreen BeginActorLevel(const std::string& story, int index, const std::string& background,
                            std::vector<std::string> tasks) {
    ActorScreen a;
    a.screen = BeginLevel(background, QuestionWriter::Officer);
    a.root = a.screen.root;
    GameObject* levelObject = a.screen.level;
    a.level = levelObject->AddComponent<game::LevelActor>();
    a.tasks = levelObject->AddComponent<game::LevelTaskOfficer>();
    auto* dispatch = levelObject->AddComponent<game::LevelItemAndInputManagementOfficer>();
    auto* preparation = levelObject->AddComponent<game::LevelPreperationOfficer>();
    // The officers find each other only through these pointers, so the level, its task officer,
    // the dispatcher and the preparation officer are all created before any is linked.
    a.level->levelTaskOfficer = a.tasks;
    a.level->levelItemAndInputManagementOfficer = dispatch;
    a.level->levelPreperationOfficer = preparation;
    a.tasks->relatedLevelActor = a.level;
    a.tasks->levelObjectsContainer = a.root;
    a.tasks->taskList = std::move(tasks);
    dispatch->levelActor = a.level;
    preparation->levelActor = a.level;
    // The level's question key is its scene's name after the prefix; the officer writes it into
    // the question strip of every story level.
    preparation->question = "question_" + story + std::to_string(index);
    preparation->taskBalloonText = a.screen.question;

    auto* inputObject = GameObject::Create("Input");
    auto* input = inputObject->AddComponent<game::GetInputOfficer>();
    input->touchable = true;
    inputObject->AddComponent<game::InputManager>()->getInputOfficer = input;

    // The drag area is the screen; dragged objects go over everything, under the canvas.
    dispatch->leftBorder = Point(a.root, "LeftBorder", {-kWidth / 2, 0});
    // The borders are placed half the canvas size from the root's centre, so they follow kWidth
    // and kHeight.
    dispatch->rightBorder = Point(a.root, "RightBorder", {kWidth / 2, 0});
    dispatch->topBorder = Point(a.root, "TopBorder", {0, kHeight / 2});
    dispatch->bottomBorder = Point(a.root, "BottomBorder", {0, -kHeight / 2});
    a.sounds = Group(a.root, "Sounds")->transform();
    return a;
}

game::InteractibleObjectActor* Touchable(GameObject* go, Kind kind, bool interactable, const std::string& taskCode) {
    // An element without an Image still gets the touch component, but no raycast target is set for
    // it here.
    if (auto* image = go->GetComponent<Image>()) image->raycastTarget = true;
    auto* object = go->AddComponent<game::InteractibleObjectActor>();
    object->selectedItemType = kind;
    object->interactable = interactable;
    object->taskCode = taskCode;
    return object;
}

Transform* Point(Transform* parent, const std::string& name, Vector2 at, float angleZ) {
    GameObject* go = Group(parent, name, at, {10, 10});
    // The turn is set on the point itself so that RotateTo can later read it as the angle to
    // reach.
    go->transform()->SetLocalEulerAngles({0, 0, angleZ});
    return go->transform();
}

AudioSource* Source(const ActorScreen& s, const std::string& clip, float seconds, bool loop) {
    // The clip name serves both as the object's name and as the key of the sound. The object goes
    // under s.sounds, so the screen must come from BeginActorLevel.
    auto* source = GameObject::Create(clip, s.sounds)->AddComponent<AudioSource>();
    source->playOnAwake = false;
    source->loop = loop;
    source->clip = Sound(clip, seconds);
    return source;
}

GameObject* Hidden(GameObject* go) {
    go->SetActive(false);
    return go;
}

// Anchored positions count from the canvas centre, so half the size is added: (0, 0) becomes the
// middle of the screen. Values are rounded to whole pixels and not clamped, so a drag may aim
// beyond the edge.
std::string ScreenPoint(Vector2 anchored) {
    auto whole = [](float v) { return std::to_string(static_cast<int>(std::lround(v))); };
    return whole(kWidth / 2 + anchored.x) + "," + whole(kHeight / 2 + anchored.y);
}

}  // namespace stories::agentbubba
