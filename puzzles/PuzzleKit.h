#pragma once
// What every stand-alone puzzle level shares: where its effects go, how it wins and fails, and
// the input families several levels repeat. A puzzle level is a plain component: it derives from
// no level base and leaves only through GameManager::LevelPassed(false), which the win idioms
// below reach through the attempt's one decision (a level passes once and never fails after
// it decided to win).
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/input/Input.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/Prelude.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {
class AutoDestroySelf;
class ButtonExtended;
class DraggableItem;
class TriggerEmitter;
}  // namespace game

namespace game::puzzles {

// ---- where effects appear

// Under a parent keeping the template's placement, or at a world position (unrotated) under it.
struct Place {
    Ref<Transform> parent;
    bool atPosition = false;
    Vector3 position;
};
// Under the level: a child of the level's object, placed as its template is.
Place Under(const Behaviour& level);
// Under another parent the level's Part names, placed as the template is.
Place Under(Transform* parent);
// At X: X's world position, as a child of the level's object (or of `parent`).
Place At(const Behaviour& level, const Transform* x);
Place At(Transform* parent, Vector3 worldPosition);

GameObject* Spawn(const Prefab& prefab, const Place& place);
AutoDestroySelf* Spawn(const PrefabOf<AutoDestroySelf>& prefab, const Place& place);
// The game's correct and wrong effects (null without a game).
AutoDestroySelf* CorrectEffect(const Place& place);
AutoDestroySelf* WrongEffect(const Place& place);

// ---- the attempt

// Commits the level to its win: true when this call decided the attempt. A level calls it at
// the moment it commits (with its `over`) when its effect comes later.
bool Commit();
// The attempt is already decided as a win (the level committed, or it passed).
bool Won();

// ---- win idioms: each commits first and does nothing when the attempt was decided already.
// The `Committed` forms are for a level that called Commit() itself.

// The correct effect after `delay` seconds; the level passes once it has gone.
void WinByEffect(Behaviour& level, const Place& place, float delay = 0.0f);
void WinByEffectCommitted(Behaviour& level, const Place& place, float delay = 0.0f);
// The same with the level's own effect template.
void WinByOwnEffect(Behaviour& level, const PrefabOf<AutoDestroySelf>& effect, const Place& place, float delay = 0.0f);
void WinByOwnEffectCommitted(Behaviour& level, const PrefabOf<AutoDestroySelf>& effect, const Place& place,
                             float delay = 0.0f);
// The level's plain icon; 1 s later it goes and the level passes.
void WinByIcon(Behaviour& level, const Prefab& icon, const Place& place);
// The level passes at once.
void DirectWin();

// ---- fail idioms

// Fail by effect: the wrong effect, and `reset` once it has gone. Nothing once the level has
// committed to its win; a reset due after a win does not run.
void FailByEffect(Behaviour& level, const Place& place, std::function<void()> reset);
// Wrong mark: the wrong effect (or the level's own template) alone; play goes on.
AutoDestroySelf* WrongMark(const Place& place);
AutoDestroySelf* WrongMark(const PrefabOf<AutoDestroySelf>& own, const Place& place);
// A plain wrong icon, removed by the level after 1 s.
void WrongIcon(Behaviour& level, const Prefab& icon, const Place& place);

// ---- sounds

void Click();  // buttonClick
void Snap();
void PlayClip(const AudioClip& clip);  // once through the sound pool, kept over a scene change
void StopClip(const AudioClip& clip);  // the pool's sources playing it

// ---- numeric keypad: digit buttons 0 to 9 in order; a digit appends while the text is short
// enough; OK compares the whole text as it is.
struct NumericKeypad {
    Ref<Text> inputField;
    int maxLength = 5;

    // Wires each digit button to `onDigit(index)`.
    void Wire(Behaviour& owner, const std::vector<Ref<Button>>& digits, std::function<void(int)> onDigit) const;
    // Digits that click and type, and a clear key that clicks and empties the text.
    void WireClicking(Behaviour& owner, const std::vector<Ref<Button>>& digits, const Ref<Button>& clear) const;
    void Append(int digit) const;
    void Clear() const;
    std::string text() const;
    bool Is(const std::string& answer) const { return text() == answer; }
};

// ---- counter: never negative, shown in its field.
struct Counter {
    Ref<Text> inputField;
    int currentCount() const { return count_; }
    void SetCurrentCount(int value);
    // Plus and minus buttons that click and count one up or down; the count starts at 0.
    void Wire(Behaviour& owner, const Ref<Button>& plus, const Ref<Button>& minus);

private:
    int count_ = 0;
};

// ---- the shake detector written into a level: a low-pass filter of the accelerometer, and a
// shake in every frame whose reading departs from it by the threshold.
struct LevelShake {
    float accelerometerUpdateInterval = 1.0f / 60.0f;
    float lowPassKernelWidthInSeconds = 5.0f;
    float shakeDetectionThreshold = 3.0f;  // squared when it starts
    float lowPassFilterFactor = 0.0f;
    Vector3 lowPassValue;

    void Start(Vector3 reading);
    // One frame's reading; true when this frame shakes.
    bool Detect(Vector3 reading);
    void Start() { Start(Input::acceleration()); }
    bool Detect() { return Detect(Input::acceleration()); }
};

// ---- rub gesture: a pressed thing rubbed by a moving finger is done after timerMax seconds of
// movement; a still finger pauses.
struct Rubbed {
    Ref<ButtonExtended> button;
    bool pressing = false;
    bool done = false;
    float timer = 0.0f;
};
class RubGesture {
public:
    float mousePosThreshold = 3.0f;
    static constexpr float timerMax = 2.0f;
    // Wires press and release of each thing's button.
    void Wire(Behaviour& owner, std::vector<Rubbed*> things);
    // One frame (call every frame until `over`): the timers of the pressed things grow while the
    // pointer moves; `onDone(index)` once a thing is done; `onRub(index)` for every counted frame.
    void Step(const std::function<void(int)>& onDone, const std::function<void(int)>& onRub = {});
    Vector3 lastMousePos;

private:
    std::vector<Rubbed*> things_;
};

// ---- drag lift: the piece's first child hides while it is dragged.
void DragLift(Behaviour& owner, DraggableItem& item);
// ---- fly back: a dropped piece tweens back to `start` (z 0) in `seconds`, the piece as the id;
// picking it up again stops the flight.
void FlyBackOnRelease(DraggableItem& item, Vector2 start, float seconds = 1.0f);
// A piece's world position without its depth, as levels capture start positions.
Vector2 WorldXY(const Transform* t);
// ---- item reset: ends the drag, shows the piece and puts it at its start (z 0).
void PutBack(DraggableItem& item, Vector3 startWorld);
void PutBack(GameObject& piece, Vector3 startWorld);

// ---- orientation and language
DeviceOrientation Orientation();
bool IsLanguage(int language);  // a Strings::Language value
int CurrentLanguage();
// A text of the current language by key, set with the language's font and shaping.
void SetText(const Ref<Text>& field, const std::string& key);
// The level's key part: the open level's scene name under the current story.
std::string CurrentLevelLocal();

// ---- letter keyboard: each key gets a centred black "text" child with its letter.
void LabelKeys(const std::vector<Ref<Button>>& keys, bool russian = false);
std::string KeyLetter(int index, bool russian);
// Shows the keyboard of the current language (the Russian one in Russian, else the Latin one),
// labels its keys and wires each to `onLetter(letter)`; then logs an error (naming `who`) when
// `answer` cannot be typed on it in `maxLength` letters.
void ShowLetterKeyboard(Behaviour& owner, const std::string& who, const std::vector<Ref<Button>>& latin, const std::vector<Ref<Button>>& russian,
                        const Ref<GameObject>& latinParent, const Ref<GameObject>& russianParent,
                        const std::string& answer, int maxLength, std::function<void(const std::string&)> onLetter);
// The submit button of a typed answer: a win at the field when `right()` (the button then shuts),
// else a wrong mark there and the typed text stays. With `click` it plays buttonClick first.
void WireSubmit(Behaviour& level, const Ref<Button>& submit, const Ref<Text>& field, std::function<bool()> right,
                bool click);
// How many letters (UTF-8 characters) a text holds.
int LetterCount(const std::string& text);
// True when `answer` can be typed on a keyboard of `keys` keys: every letter is one of its keys
// and there are at most `maxLength` of them.
bool CanType(const std::string& answer, int keys, bool russian, int maxLength);

// The pointer's world position in the space of `element`'s canvas (screen pixels on an overlay
// canvas, else through the canvas's camera or the main one).
Vector3 PointerWorld(const Component& element);

// ---- pull gesture: the pointer in screen fractions, and a pull's direction (0 up, 90 right,
// -90 left, +-180 down).
Vector2 PointerFraction();
float PullDirection(Vector2 pull);

// ---- a hero in reach of a zone tagged "Player": `safe` follows it in and out of the zone,
// `onEnter` runs at each entry (once `safe` is cleared), and its own sound plays while dragged.
void WireHeroInReach(Behaviour& owner, TriggerEmitter& hero, bool& safe, std::function<void()> onEnter);
// Takes a piece out of the finger, as a release would.
void EndDrag(DraggableItem& item);

// A lone press of a level that wants several buttons held: a wrong mark at the button `after`
// seconds later, unless the level's `gameOver` is set by then.
void MarkLonePress(Behaviour& level, const bool& gameOver, const Component& button, float after);

// ---- simultaneous press: each press adds one, each release takes one; `onAll` when a press
// finds the others held.
class SimultaneousPress {
public:
    int presses = 0;
    void Wire(Behaviour& owner, const std::vector<Ref<ButtonExtended>>& buttons, std::function<void()> onAll,
              std::function<void()> onLone = {});
};

}  // namespace game::puzzles
