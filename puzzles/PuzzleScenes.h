#pragma once
// Scene makers the puzzle levels' builders share, on top of the level scene kit.
#include <string>
#include <vector>

#include "content/LevelSceneKit.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

namespace engine {
class AudioSource;
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {
class AutoDestroySelf;
class ButtonExtended;
}  // namespace game

namespace puzzles::scene {

// Puts the level's canvas in the main camera's view (plane z = 0 in front of it), for levels
// whose colliders are hit or dragged through the camera.
void CameraCanvas(const content::scene::LevelScreen& screen);

// A pictured button that clicks.
engine::Button* TapButton(engine::Transform* parent, const std::string& name, engine::Vector2 at,
                          engine::Vector2 size);
// A pictured press-and-release button.
game::ButtonExtended* PressButton(engine::Transform* parent, const std::string& name, engine::Vector2 at,
                                  engine::Vector2 size);

// A numeric keypad: the typed digits ("InputField") over a 3 x 4 grid of keys "Key1" ... "Key9",
// "Clear", "Key0", "OK".
struct Keypad {
    engine::Ref<engine::Text> inputField;
    std::vector<engine::Ref<engine::Button>> digits;  // 0 to 9
    engine::Ref<engine::Button> clear, ok;
};
Keypad BuildKeypad(engine::Transform* parent, engine::Vector2 at);
// Hands the keypad to a keypad level's fields.
template <class Level>
void WireKeypad(Level& level, const Keypad& pad) {
    level.inputField = pad.inputField;
    level.numpadButtons = pad.digits;
    level.clearButton = pad.clear;
    level.okButton = pad.ok;
}

// A counter: its number ("Count") between "Minus" and "Plus", and "Submit" under them.
struct CounterPanel {
    engine::Ref<engine::Text> inputField;
    engine::Ref<engine::Button> minus, plus, submit;
};
CounterPanel BuildCounter(engine::Transform* parent, engine::Vector2 at);
// Hands the counter to a counter level's fields.
template <class Level>
void WireCounter(Level& level, const CounterPanel& counter) {
    level.inputField = counter.inputField;
    level.minusButton = counter.minus;
    level.plusButton = counter.plus;
    level.submitButton = counter.submit;
}
// The taps that count `n` up on the counter and submit.
std::string CountAndSubmit(int n);

// A letter keyboard: the typed text ("InputField"), the Latin keys "KeyA" ... "KeyZ" under
// "LatinKeys" and the Russian keys "KeyRuА" ... "KeyRuЯ" under "RussianKeys" (hidden), then
// "Clear" and "Submit".
struct LetterKeyboard {
    engine::Ref<engine::Text> inputField;
    std::vector<engine::Ref<engine::Button>> latin, russian;
    engine::Ref<engine::GameObject> latinParent, russianParent;
    engine::Ref<engine::Button> clear, submit;
};
LetterKeyboard BuildLetterKeyboard(engine::Transform* parent);
// Hands the keyboard to a letter keyboard level's fields.
template <class Level>
void WireLetterKeyboard(Level& level, const LetterKeyboard& keys) {
    level.inputField = keys.inputField;
    level.buttons = keys.latin;
    level.buttons_ru = keys.russian;
    level.buttonsParent = keys.latinParent;
    level.buttonsRUParent = keys.russianParent;
    level.clear = keys.clear;
    level.submit = keys.submit;
}

// A sound source on the object that plays only when the level starts it (looping when `loop`).
engine::AudioSource* QuietSource(engine::GameObject* go, const std::string& clip, float seconds, bool loop = false);

// A plain mark that the level removes itself, and a self-removing one of `seconds`.
engine::Prefab MarkPrefab(const std::string& name);
engine::PrefabOf<game::AutoDestroySelf> EffectPrefab(const std::string& name, float seconds);

}  // namespace puzzles::scene
