/*
 * Gives the levels shared building blocks for marks, wins, failures, input and wiring. A win goes
 * through Commit first; then an effect or icon is shown, and its end leads to the level being
 * passed. Failures show a cross and may run a reset afterwards, unless the attempt has been won
 * meanwhile. The input helpers keep their state in small objects or in the level's fields, which
 * listeners reach by pointer or reference, so those objects have to live as long as the owner
 * whose life token is handed over.
 */
#include "puzzles/PuzzleKit.h"

#include <cmath>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/AudioManager.h"
#include "game/core/AutoDestroySelf.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/GameManager.h"
#include "game/core/Level.h"
#include "game/core/Strings.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game::puzzles {

// ---- placement

Place Under(const Behaviour& level) { return Place{level.transform(), false, {}}; }

Place Under(Transform* parent) { return Place{parent, false, {}}; }

// Without a target the place falls back to the level's own position, so callers may pass a missing
// object.
Place At(const Behaviour& level, const Transform* x) {
    return Place{level.transform(), true, x ? x->position() : level.transform()->position()};
}

Place At(Transform* parent, Vector3 worldPosition) { return Place{parent, true, worldPosition}; }

// An empty prefab or a parent that is gone gives null, which the callers test. Without a position
// the prefab is created under the parent with no placement given.
GameObject* Spawn(const Prefab& prefab, const Place& place) {
    if (!prefab || !place.parent) return nullptr;
    if (!place.atPosition) return Instantiate(prefab, place.parent.get());
    return Instantiate(prefab, place.position, Quaternion::identity(), place.parent.get());
}

AutoDestroySelf* Spawn(const PrefabOf<AutoDestroySelf>& prefab, const Place& place) {
    // The cast picks the overload for plain prefabs; without it this function would call itself.
    GameObject* go = Spawn(static_cast<const Prefab&>(prefab), place);
    return go ? go->GetComponent<AutoDestroySelf>() : nullptr;
}

// Returns null when there is no GameManager, so levels can run without one and simply show no
// mark.
AutoDestroySelf* CorrectEffect(const Place& place) {
    GameManager* gm = GameManager::instance();
    return gm ? Spawn(gm->correctPrefab, place) : nullptr;
}

AutoDestroySelf* WrongEffect(const Place& place) {
    GameManager* gm = GameManager::instance();
    return gm ? Spawn(gm->wrongPrefab, place) : nullptr;
}

// ---- the attempt

bool Commit() { return level::DecideWon(); }

// Only reads the outcome, in contrast to Commit, which asks for the win.
bool Won() {
    GameManager* gm = GameManager::instance();
    return gm && gm->attemptOutcome() == GameManager::AttemptOutcome::Won;
}

namespace {

void Pass() {
    if (GameManager* gm = GameManager::instance()) gm->LevelPassed(false);
}

// Runs now for no delay (a wait of 0 would still take a frame), else after the delay.
void Later(Behaviour& level, float delay, std::function<void()> action) {
    if (delay <= 0.0f) {
        action();
        return;
    }
    ExtensionMethods::WaitAndDo(&level, delay, std::move(action));
}

}  // namespace

// The win is claimed at once and only the tick waits. If Commit refuses, nothing is scheduled.
void WinByEffect(Behaviour& level, const Place& place, float delay) {
    if (Commit()) WinByEffectCommitted(level, place, delay);
}

// For callers that have already had a successful Commit; it does not check again.
void WinByEffectCommitted(Behaviour& level, const Place& place, float delay) {
    // The place is copied because the caller's value may be gone by the time the delay is over.
    Later(level, delay, [place] {
        if (AutoDestroySelf* tick = CorrectEffect(place)) tick->WinOnDestroyed();
    });
}

void WinByOwnEffect(Behaviour& level, const PrefabOf<AutoDestroySelf>& effect, const Place& place, float delay) {
    if (Commit()) WinByOwnEffectCommitted(level, effect, place, delay);
}

void WinByOwnEffectCommitted(Behaviour& level, const PrefabOf<AutoDestroySelf>& effect, const Place& place,
                             float delay) {
    Later(level, delay, [effect, place] {
        // The level's own effect does not pass the level by itself, so the pass is hung on the
        // moment it is destroyed.
        if (AutoDestroySelf* own = Spawn(effect, place)) own->OnDestroyed([] { Pass(); });
    });
}

// The icon is a plain prefab that nothing here expects to remove itself, so this function destroys
// it after a second and then passes the level.
void WinByIcon(Behaviour& level, const Prefab& icon, const Place& place) {
    if (!Commit()) return;
    Ref<GameObject> shown = Spawn(icon, place);
    ExtensionMethods::WaitAndDo(&level, 1.0f, [shown] {
        // The icon may have disappeared during the wait, for example along with its parent.
        if (shown) Object::Destroy(shown.get());
        Pass();
    });
}

void DirectWin() {
    if (Commit()) Pass();
}

// The reset waits until the cross is gone, so the player sees the mistake before the pieces go
// back.
void FailByEffect(Behaviour& level, const Place& place, std::function<void()> reset) {
    if (Won()) return;
    AutoDestroySelf* cross = WrongEffect(place);
    if (!cross) return;
    // The cross can outlast the level, so the level is held by a Ref and tested before the reset.
    Ref<Behaviour> owner = &level;
    cross->OnDestroyed([owner, reset = std::move(reset)] {
        // Won is asked again because the attempt may have been decided while the cross was
        // showing.
        if (owner && !Won() && reset) reset();
    });
}

AutoDestroySelf* WrongMark(const Place& place) { return WrongEffect(place); }

AutoDestroySelf* WrongMark(const PrefabOf<AutoDestroySelf>& own, const Place& place) { return Spawn(own, place); }

// Shows the icon for a second and leaves the attempt's outcome untouched.
void WrongIcon(Behaviour& level, const Prefab& icon, const Place& place) {
    Ref<GameObject> shown = Spawn(icon, place);
    if (!shown) return;
    ExtensionMethods::WaitAndDo(&level, 1.0f, [shown] {
        if (shown) Object::Destroy(shown.get());
    });
}

// ---- sounds

void Click() {
    if (AudioManager* am = AudioManager::instance()) am->PlaySound(AudioManager::SoundType::buttonClick);
}

void Snap() { AudioManager::PlaySnap(); }

void PlayClip(const AudioClip& clip) { ExtensionMethods::Play(clip, false); }

void FlyBackOnRelease(DraggableItem& item, Vector2 start, float seconds) {
    Ref<DraggableItem> piece(&item);
    item.DragStartedEvent.AddListener([piece] {
        // Catching a piece in mid-flight has to stop its tween, otherwise the tween and the finger
        // would both move it.
        if (piece) Tweens::Kill(piece->transform());
    });
    item.DragEndedEvent.AddListener([piece, start, seconds] {
        // The transform serves as the tween's id, and this is what lets the Kill above find it.
        if (piece) Tweens::Move(piece->transform(), {start.x, start.y, 0.0f}, seconds).SetId(piece->transform());
    });
}

void StopClip(const AudioClip& clip) {
    if (AudioManager* am = AudioManager::instance()) am->Stop(clip);
}

// ---- numeric keypad

void NumericKeypad::Wire(Behaviour& owner, const std::vector<Ref<Button>>& digits,
                         std::function<void(int)> onDigit) const {
    // A button's index is its digit, so the list must start with the key for 0. An empty slot is
    // skipped without shifting the others.
    for (int i = 0; i < static_cast<int>(digits.size()); ++i) {
        if (!digits[i]) continue;
        digits[i]->onClick.AddListener([i, onDigit] { onDigit(i); }, {.owner = owner.lifeToken()});
    }
}

void NumericKeypad::WireClicking(Behaviour& owner, const std::vector<Ref<Button>>& digits,
                                 const Ref<Button>& clear) const {
    // The listeners keep this pointer, so the keypad must stay where it is for as long as the
    // owner lives, typically as its member.
    const NumericKeypad* pad = this;
    Wire(owner, digits, [pad](int digit) {
        Click();
        pad->Append(digit);
    });
    if (!clear) return;
    clear->onClick.AddListener(
        [pad] {
            Click();
            pad->Clear();
        },
        {.owner = owner.lifeToken()});
}

void NumericKeypad::Append(int digit) const {
    if (!inputField) return;
    // Digits are one byte each, so the size is the number of digits. With a maxLength of 5,
    // "15151" takes no sixth.
    if (static_cast<int>(inputField->text().size()) >= maxLength) return;
    inputField->SetText(inputField->text() + std::to_string(digit));
}

void NumericKeypad::Clear() const {
    if (inputField) inputField->SetText("");
}

// A missing field reads as an empty answer.
std::string NumericKeypad::text() const { return inputField ? inputField->text() : std::string(); }

// ---- counter

void Counter::SetCurrentCount(int value) {
    // Values below zero are dropped: minus at 0 asks for -1 and the count stays 0, though the
    // click is still heard.
    if (value < 0) return;
    count_ = value;
    if (inputField) inputField->SetText(std::to_string(value));
}

void Counter::Wire(Behaviour& owner, const Ref<Button>& plus, const Ref<Button>& minus) {
    // Sets the field to 0 as well, so that whatever text the scene held is replaced before the
    // first tap.
    SetCurrentCount(0);
    // Both buttons share one listener body and differ only in the step; either may be missing.
    for (auto [button, step] : {std::pair{plus.get(), 1}, std::pair{minus.get(), -1}})
        if (button)
            button->onClick.AddListener(
                [this, step] {
                    Click();
                    SetCurrentCount(count_ + step);
                },
                {.owner = owner.lifeToken()});
}

// ---- shake

void LevelShake::Start(Vector3 reading) {
    // Squared once here so that Detect can compare squared lengths without a root. Start must
    // therefore run only once per object: a threshold of 2 becomes 4, and a second call would make
    // it 16.
    shakeDetectionThreshold *= shakeDetectionThreshold;
    // The share of each new reading that enters the average: an interval of 0.02 s over a kernel
    // of 1 s gives 0.02.
    lowPassFilterFactor = accelerometerUpdateInterval / lowPassKernelWidthInSeconds;
    // Starting from the current reading keeps gravity from counting as a shake in the first step.
    lowPassValue = reading;
}

bool LevelShake::Detect(Vector3 reading) {
    const float f = Mathf::Clamp01(lowPassFilterFactor);
    // The average moves before the difference is taken. With a factor of 0.25, an average of 0 and
    // a reading of 4, it becomes 1, the difference is 3 and its square, 9, is compared.
    lowPassValue = lowPassValue + (reading - lowPassValue) * f;
    const Vector3 d = reading - lowPassValue;
    return d.sqrMagnitude() >= shakeDetectionThreshold;
}

// ---- rub

void RubGesture::Wire(Behaviour& owner, std::vector<Rubbed*> things) {
    // Only pointers are kept, so the things must outlive this gesture and its listeners.
    things_ = std::move(things);
    lastMousePos = Input::mousePosition();
    for (Rubbed* thing : things_) {
        if (!thing->button) continue;
        thing->button->onPress.AddListener([thing] { thing->pressing = true; }, {.owner = owner.lifeToken()});
        thing->button->onRelease.AddListener([thing] { thing->pressing = false; }, {.owner = owner.lifeToken()});
    }
}

// Meant to run once per frame, since each call adds a frame's time to the things being rubbed.
void RubGesture::Step(const std::function<void(int)>& onDone, const std::function<void(int)>& onRub) {
    const Vector3 p = Input::mousePosition();
    // Holding still does not count: a frame adds time only if the pointer has moved further than
    // the threshold since the last one.
    const bool moved = (p - lastMousePos).magnitude() > mousePosThreshold;
    for (int i = 0; i < static_cast<int>(things_.size()); ++i) {
        Rubbed& thing = *things_[i];
        if (!thing.pressing || thing.done || !moved) continue;
        thing.timer += Time::deltaTime();
        if (onRub) onRub(i);
        // The limit must be exceeded: with a timerMax of 1 and frames of 0.25 s, the fourth
        // reaches 1.0 and the fifth finishes. The done flag then keeps onDone from firing again.
        if (thing.timer > timerMax) {
            thing.done = true;
            if (onDone) onDone(i);
        }
    }
    // Updated even after a tiny move, so slow drift is judged frame by frame and does not add up
    // to a rub.
    lastMousePos = p;
}

// ---- drag lift and item reset

void DragLift(Behaviour& owner, DraggableItem& item) {
    Ref<Transform> piece = item.transform();
    auto show = [piece](bool on) {
        // The first child is hidden while the piece is carried and returns when it is dropped. A
        // piece without children is left alone.
        if (piece && piece->childCount() > 0) piece->GetChild(0)->gameObject()->SetActive(on);
    };
    item.DragStartedEvent.AddListener([show] { show(false); }, {.owner = owner.lifeToken()});
    item.DragEndedEvent.AddListener([show] { show(true); }, {.owner = owner.lifeToken()});
}

// A missing transform gives the origin.
Vector2 WorldXY(const Transform* t) { return t ? Vector2{t->position().x, t->position().y} : Vector2{}; }

void PutBack(DraggableItem& item, Vector3 startWorld) {
    // Lets go before moving, so that the release is handled while the piece is still where the
    // finger left it.
    item.OnPointerUp(nullptr);
    PutBack(*item.gameObject(), startWorld);
}

void PutBack(GameObject& piece, Vector3 startWorld) {
    // A piece that was hidden on its way comes back too. Its depth is set to 0 whatever the start
    // position held.
    piece.SetActive(true);
    piece.transform()->SetPosition({startWorld.x, startWorld.y, 0.0f});
}

// ---- orientation and language

DeviceOrientation Orientation() { return GameManager::orientation(); }

bool IsLanguage(int language) { return static_cast<int>(Strings::curLang()) == language; }

int CurrentLanguage() { return static_cast<int>(Strings::curLang()); }

void SetText(const Ref<Text>& field, const std::string& key) {
    if (!field) return;
    Strings::SetText(field.get(), Strings::cur().at(key), true);
}

std::string CurrentLevelLocal() {
    GameManager* gm = GameManager::instance();
    return gm ? gm->currentLevelLocal() : std::string();
}

// ---- letter keyboard

std::string KeyLetter(int index, bool russian) {
    // 65 is the code of 'A', so index 2 gives 'C'. The caller keeps the index within 0 to 25, as
    // this branch has no check of its own.
    if (!russian) return std::string(1, static_cast<char>(65 + index));
    // Every letter of the Russian alphabet is two bytes in UTF-8.
    static const std::string kRussian = "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";
    // Index 3 starts at byte 6 and yields the fourth letter. Index 32 takes the last two of the 66
    // bytes, and anything beyond gives an empty string.
    const std::size_t at = static_cast<std::size_t>(index) * 2;
    return at + 2 <= kRussian.size() ? kRussian.substr(at, 2) : std::string();
}

void WireSubmit(Behaviour& level, const Ref<Button>& submit, const Ref<Text>& field, std::function<bool()> right,
                bool click) {
    if (!submit) return;
    // The answer is judged at the tap by calling right, which must therefore hold a function; the
    // level is captured by reference and relies on the life token.
    submit->onClick.AddListener(
        [&level, submit, field, right = std::move(right), click] {
            if (click) Click();
            // The mark goes on the answer field, or on the level itself if there is none.
            const Place at = At(level, field ? field->transform() : nullptr);
            if (!right()) {
                WrongMark(at);
                return;
            }
            // Locked before the win is claimed, so further taps during the tick do nothing. A
            // wrong answer returns earlier and leaves the button usable.
            if (submit) submit->SetInteractable(false);
            WinByEffect(level, at);
        },
        {.owner = level.lifeToken()});
}

namespace {

// The end of the UTF-8 letter that starts at `at`: its lead byte and the continuation bytes.
std::size_t LetterEnd(const std::string& text, std::size_t at) {
    // Starts one byte on, so a caller's loop advances even on malformed text. Bytes of the form
    // 10xxxxxx belong to the letter before them and are passed over.
    std::size_t end = at + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    return end;
}

}  // namespace

// Counts letters and not bytes: two Russian letters take four bytes but count as 2.
int LetterCount(const std::string& text) {
    int letters = 0;
    for (std::size_t at = 0; at < text.size(); at = LetterEnd(text, at)) ++letters;
    return letters;
}

// Each letter of the answer must match one of the first keys labels exactly, so lower case or a
// space makes the answer impossible to type.
bool CanType(const std::string& answer, int keys, bool russian, int maxLength) {
    for (std::size_t at = 0; at < answer.size();) {
        const std::size_t end = LetterEnd(answer, at);
        const std::string letter = answer.substr(at, end - at);
        bool found = false;
        for (int i = 0; i < keys && !found; ++i) found = KeyLetter(i, russian) == letter;
        if (!found) return false;
        at = end;
    }
    // Measured in letters, since a Russian answer has twice as many bytes as letters.
    return LetterCount(answer) <= maxLength;
}

void ShowLetterKeyboard(Behaviour& owner, const std::string& who, const std::vector<Ref<Button>>& latin, const std::vector<Ref<Button>>& russian,
                        const Ref<GameObject>& latinParent, const Ref<GameObject>& russianParent,
                        const std::string& answer, int maxLength, std::function<void(const std::string&)> onLetter) {
    // Every language other than Russian gets the Latin keyboard.
    const bool ru = Strings::curLang() == Strings::Language::RU;
    if (latinParent) latinParent->SetActive(!ru);
    if (russianParent) russianParent->SetActive(ru);
    const std::vector<Ref<Button>>& keys = ru ? russian : latin;
    // Labels and listeners both take their letter from KeyLetter with the same index, so a key
    // types what it shows.
    LabelKeys(keys, ru);
    for (int i = 0; i < static_cast<int>(keys.size()); ++i)
        if (keys[i])
            keys[i]->onClick.AddListener([onLetter, letter = KeyLetter(i, ru)] { onLetter(letter); },
                                         {.owner = owner.lifeToken()});
    // An answer the keyboard cannot type would leave the level unwinnable.
    if (!CanType(answer, static_cast<int>(keys.size()), ru, maxLength))
        Debug::LogError(who + ": the answer \"" + answer +
                        "\" cannot be typed on the keyboard shown");
}

// Adds a new label on each call, so a keyboard should be labelled only once.
void LabelKeys(const std::vector<Ref<Button>>& keys, bool russian) {
    GameManager* gm = GameManager::instance();
    for (int i = 0; i < static_cast<int>(keys.size()); ++i) {
        if (!keys[i]) continue;
        GameObject* label = GameObject::CreateUI("text");
        label->transform()->SetParent(keys[i]->transform(), false);
        auto* rect = label->rectTransform();
        // Anchors at opposite corners with no extra size stretch the label over the whole key.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        rect->SetAnchoredPosition({0, 0});
        auto* text = label->AddComponent<Text>();
        text->SetText(KeyLetter(i, russian));
        text->SetColor(Color(0, 0, 0, 1));
        text->SetFontSize(80);
        text->SetAlignment(TextAnchor::MiddleCenter);
        // The label covers the key, so it must not catch the taps meant for the button beneath it.
        text->raycastTarget = false;
        if (russian && gm) {
            if (const Font* bold = gm->fontsBold.Find(Strings::Language::RU)) text->SetFont(*bold);
        }
    }
}

Vector3 PointerWorld(const Component& element) {
    const Vector3 p = Input::mousePosition();
    const Canvas* canvas = element.GetComponentInParent<Canvas>();
    // A nested canvas is drawn the way its root is, so the root decides which conversion applies.
    if (canvas && canvas->rootCanvas()) canvas = canvas->rootCanvas();
    // On an overlay canvas world units are screen pixels, and the pointer can be used as it is.
    if (canvas && canvas->renderMode() == RenderMode::ScreenSpaceOverlay) return {p.x, p.y, 0.0f};
    const Camera* cam = canvas ? canvas->eventCamera() : nullptr;
    if (!cam) cam = Camera::main();
    // The depth is the distance from the camera at which the point is taken. With no camera at all
    // the raw pixels are returned.
    return cam ? cam->ScreenToWorldPoint({p.x, p.y, 10.0f}) : Vector3{p.x, p.y, 0.0f};
}

// ---- pull

Vector2 PointerFraction() {
    const Vector3 p = Input::mousePosition();
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    // A fraction does not depend on the resolution: 540 on a screen 1080 wide is 0.5. A screen
    // without size gives 0 instead of a division by zero.
    return {w > 0 ? p.x / w : 0.0f, h > 0 ? p.y / h : 0.0f};
}

// With x as the first argument the angle starts at up and grows clockwise: a pull of (1, 0) gives
// 90, (-1, 0) gives -90 and no pull gives 0.
float PullDirection(Vector2 pull) { return std::atan2(pull.x, pull.y) * Mathf::Rad2Deg; }

// ---- a hero in reach

void WireHeroInReach(Behaviour& owner, TriggerEmitter& hero, bool& safe, std::function<void()> onEnter) {
    const auto life = owner.lifeToken();
    // The flag is captured by reference, so it has to be a field that lives as long as the owner.
    // It falls on entering a "Player" collider and rises on leaving one.
    hero.OnTriggerEnter2d.AddListener(
        [&safe, onEnter](Collider2D& other) {
            if (!other.CompareTag("Player")) return;
            safe = false;
            if (onEnter) onEnter();
        },
        {.owner = life});
    hero.OnTriggerExit2d.AddListener(
        [&safe](Collider2D& other) {
            if (other.CompareTag("Player")) safe = true;
        },
        {.owner = life});
    auto* drag = hero.GetComponent<DraggableItem>();
    // A hero that cannot be dragged still reports contacts; it just has no steps to sound.
    if (!drag) return;
    Ref<TriggerEmitter> h = &hero;
    drag->DragStartedEvent.AddListener(
        [h] {
            if (auto* steps = h ? h->GetComponent<AudioSource>() : nullptr) steps->Play();
        },
        {.owner = life});
    drag->DragEndedEvent.AddListener(
        [h] {
            if (auto* steps = h ? h->GetComponent<AudioSource>() : nullptr) steps->Stop();
        },
        {.owner = life});
}

void EndDrag(DraggableItem& item) {
    // Lowered first, so that whatever runs on the release already sees the item as no longer
    // dragged.
    item.dragging = false;
    item.OnPointerUp(nullptr);
}

void MarkLonePress(Behaviour& level, const bool& gameOver, const Component& button, float after) {
    Ref<Transform> at = button.transform();
    // The flag is read when the wait ends and not now, so a level decided in the meantime gets no
    // wrong mark.
    ExtensionMethods::WaitAndDo(&level, after, [&level, &gameOver, at] {
        if (!gameOver && at) WrongMark(At(level, at.get()));
    });
}

// ---- simultaneous press

void SimultaneousPress::Wire(Behaviour& owner, const std::vector<Ref<ButtonExtended>>& buttons,
                             std::function<void()> onAll, std::function<void()> onLone) {
    // The number of buttons that must already be down when the last one is pressed.
    const int others = static_cast<int>(buttons.size()) - 1;
    for (const Ref<ButtonExtended>& b : buttons) {
        if (!b) continue;
        b->onPress.AddListener(
            [this, others, onAll, onLone] {
                // Compared before this press is counted. With three buttons the first two see 0
                // and 1 and count as lone presses; the third sees 2 and completes the set.
                const bool all = presses == others;
                ++presses;
                if (all) {
                    if (onAll) onAll();
                } else if (onLone) {
                    onLone();
                }
            },
            {.owner = owner.lifeToken()});
        // Each release takes its press back, so the buttons must be held together and pressing
        // them in turn is not enough.
        b->onRelease.AddListener([this] { --presses; }, {.owner = owner.lifeToken()});
    }
}

}  // namespace game::puzzles
