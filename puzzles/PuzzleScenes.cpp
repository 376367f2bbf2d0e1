/*
 * Builds the input panels, buttons, sound sources and effect prefabs that puzzle scenes have in
 * common. A button starts as a Picture that then gets a button component, and the keypad, counter
 * and keyboard builders set such buttons around a text label. Each panel builder returns its
 * references in a struct, which the Wire templates of the header copy into a level's fields.
 * Object names matter, because scripts such as the one from CountAndSubmit tap the keys by name.
 */
#include "puzzles/PuzzleScenes.h"

#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AutoDestroySelf.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/PuzzleKit.h"

namespace puzzles::scene {

using namespace engine;
using namespace content::scene;

void CameraCanvas(const LevelScreen& screen) {
    auto* canvas = screen.canvas->GetComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    // The main camera has to exist and be active by now, since the lookup result is used at once.
    canvas->SetWorldCamera(GameObject::Find("Main Camera")->GetComponent<Camera>());
    // The plane falls on z = 0 only when the main camera stands 10 units in front of it.
    canvas->SetPlaneDistance(10.0f);
}

Button* TapButton(Transform* parent, const std::string& name, Vector2 at, Vector2 size) {
    return Picture(parent, name, at, size)->AddComponent<Button>();
}

game::ButtonExtended* PressButton(Transform* parent, const std::string& name, Vector2 at, Vector2 size) {
    return Picture(parent, name, at, size)->AddComponent<game::ButtonExtended>();
}

Keypad BuildKeypad(Transform* parent, Vector2 at) {
    Keypad pad;
    GameObject* field = Label(parent, "InputField", at + Vector2{0, 420}, {600, 140}, "");
    field->GetComponent<Text>()->SetFontSize(96);
    field->GetComponent<Text>()->SetAlignment(TextAnchor::MiddleCenter);
    pad.inputField = field->GetComponent<Text>();
    // Sized up front so that a key can be stored at the index of its own digit; index 0 is filled
    // in after the loop.
    pad.digits.resize(10);
    const float step = 220.0f;
    for (int d = 1; d <= 9; ++d) {
        // Key 7 gives row 2 and col 0, an offset of (-220, -240) from `at`; the row under the
        // loop's three lands at y = -460.
        int row = (d - 1) / 3, col = (d - 1) % 3;
        pad.digits[d] = TapButton(parent, "Key" + std::to_string(d), at + Vector2{(col - 1) * step, 200 - row * step},
                                  {190, 190});
    }
    pad.clear = TapButton(parent, "Clear", at + Vector2{-step, 200 - 3 * step}, {190, 190});
    pad.digits[0] = TapButton(parent, "Key0", at + Vector2{0, 200 - 3 * step}, {190, 190});
    pad.ok = TapButton(parent, "OK", at + Vector2{step, 200 - 3 * step}, {190, 190});
    return pad;
}

CounterPanel BuildCounter(Transform* parent, Vector2 at) {
    CounterPanel counter;
    Text* field = Label(parent, "Count", at, {300, 160}, "")->GetComponent<Text>();
    field->SetFontSize(110);
    field->SetAlignment(TextAnchor::MiddleCenter);
    counter.inputField = field;
    counter.minus = TapButton(parent, "Minus", at + Vector2{-300, 0}, {180, 160});
    counter.plus = TapButton(parent, "Plus", at + Vector2{300, 0}, {180, 160});
    counter.submit = TapButton(parent, "Submit", at + Vector2{0, -250}, {360, 160});
    return counter;
}

// For n = 2 the script is two taps on Plus and one on Submit; zero or a negative n gives the
// submit alone.
std::string CountAndSubmit(int n) {
    std::string script;
    for (int i = 0; i < n; ++i) script += "tap Plus\n";
    return script + "tap Submit\n";
}

LetterKeyboard BuildLetterKeyboard(Transform* parent) {
    LetterKeyboard keys;
    GameObject* field = Label(parent, "InputField", {0, 650}, {800, 160}, "");
    field->GetComponent<Text>()->SetFontSize(110);
    field->GetComponent<Text>()->SetAlignment(TextAnchor::MiddleCenter);
    keys.inputField = field->GetComponent<Text>();
    auto rows = [parent](const std::string& name, int count, const std::string& prefix, bool russian) {
        GameObject* group = Group(parent, name, {0, 0}, {kWidth, 900});
        std::vector<Ref<Button>> made;
        for (int i = 0; i < count; ++i) {
            // Seven keys to a row, centred on x = 0 from -435 to 435: index 8 lands at (-290,
            // 200), and the last Russian key, index 32, at (145, -250).
            const Vector2 at{-435.0f + 145.0f * (i % 7), 350.0f - 150.0f * (i / 7)};
            made.push_back(TapButton(group->transform(), prefix + game::puzzles::KeyLetter(i, russian), at, {130, 135}));
        }
        return std::pair{group, made};
    };
    auto [latin, latinKeys] = rows("LatinKeys", 26, "Key", false);
    auto [russian, russianKeys] = rows("RussianKeys", 33, "KeyRu", true);
    // Both groups use the same grid positions, so one has to be hidden while the other is in use.
    russian->SetActive(false);
    keys.latinParent = latin;
    keys.latin = latinKeys;
    keys.russianParent = russian;
    keys.russian = russianKeys;
    keys.clear = TapButton(parent, "Clear", {-250, -650}, {360, 160});
    keys.submit = TapButton(parent, "Submit", {250, -650}, {360, 160});
    return keys;
}

AudioSource* QuietSource(GameObject* go, const std::string& clip, float seconds, bool loop) {
    auto* source = go->AddComponent<AudioSource>();
    source->clip = Sound(clip, seconds);
    source->loop = loop;
    source->playOnAwake = false;
    return source;
}

Prefab MarkPrefab(const std::string& name) { return PicturePrefab(name, {160, 160}); }

PrefabOf<game::AutoDestroySelf> EffectPrefab(const std::string& name, float seconds) {
    Prefab picture = PicturePrefab(name, {240, 240});
    // The picture prefab is captured by value, so the builder still works after this function has
    // returned.
    return PrefabOf<game::AutoDestroySelf>(Prefab(name, [picture, seconds] {
        GameObject* go = picture.builder()();
        go->AddComponent<game::AutoDestroySelf>()->afterSeconds = seconds;
        return go;
    }));
}

}  // namespace puzzles::scene
