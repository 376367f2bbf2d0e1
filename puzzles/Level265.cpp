/*
 * Lets lines be pulled from dots to pictures and judges the result once items 0 to 3 are taken.
 * Pressing a dot marks its line as held, Update stretches held lines to the pointer, and entering
 * a picture fixes the line there through Reached. Check then decides, and a second later the level
 * is won or, after the fail effect, Reset.
 */
#include "puzzles/Level265.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level265::Start() {
    cam = Camera::main();
    isPressed.assign(lines.size(), false);
    lineMatches.assign(lines.size(), -1);
    // Bounded by both lists, since the listeners use i for the dot's line as well.
    for (int i = 0; i < static_cast<int>(dots.size()) && i < static_cast<int>(lines.size()); ++i) {
        if (!dots[i]) continue;
        dots[i]->onPress.AddListener([this, i] { isPressed[i] = true; });
        dots[i]->onRelease.AddListener([this, i] {
            isPressed[i] = false;
            // An unmatched line shrinks back to a 20 by 20 stub; a matched one keeps its length.
            if (lineMatches[i] < 0 && lines[i]) lines[i]->SetSizeDelta({20, 20});
        });
    }
    for (int j = 0; j < static_cast<int>(items.size()); ++j)
        if (items[j]) items[j]->onEnter.AddListener([this, j] { Reached(j); });
}

void Level265::Update() {
    const Vector3 pointer = puzzles::PointerWorld(*this);
    for (int i = 0; i < static_cast<int>(lines.size()); ++i)
        if (Free(i) && lines[i]) DrawLine(*lines[i], pointer);
}

void Level265::Reached(int item) {
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        if (!Free(i)) continue;
        // A taken picture stops receiving the pointer, so a second line can't end on it until
        // Reset.
        if (auto* picture = items[item]->GetComponent<Image>()) picture->raycastTarget = false;
        lineMatches[i] = item;
        puzzles::Snap();
        if (lines[i]) DrawLine(*lines[i], items[item]->transform()->position());
        Check();
    }
}

void Level265::DrawLine(RectTransform& line, Vector3 worldPoint) const {
    float scale = canvas ? canvas->localScale().x : 1.0f;
    if (scale == 0.0f) scale = 1.0f;
    const Vector3 from = line.position();
    const Vector2 d{(worldPoint.x - from.x) / scale, (worldPoint.y - from.y) / scale};
    line.SetSizeDelta({d.magnitude(), 20});
    const float angle = d.sqrMagnitude() > 0.0f ? Vector2::Angle({1, 0}, d) : 0.0f;
    // Vector2::Angle has no sign, so d.y supplies it: 45 degrees for a point below the line's
    // start becomes -45.
    line.SetLocalEulerAngles({0, 0, d.y > 0 ? angle : -angle});
}

void Level265::Check() {
    for (int item = 0; item < 4; ++item) {
        bool taken = false;
        for (int match : lineMatches) taken = taken || match == item;
        if (!taken) return;
    }
    bool right = true;
    for (int i = 0; i < static_cast<int>(lineMatches.size()); ++i) right = right && ((i < 4) == (lineMatches[i] >= 0));
    // The verdict is captured now and shown a second later.
    ExtensionMethods::WaitAndDo(this, 1.0f, [this, right] {
        if (!right) {
            puzzles::FailByEffect(*this, puzzles::Under(*this), [this] { Reset(); });
            return;
        }
        puzzles::WinByEffect(*this, puzzles::Under(*this));
        for (const Ref<ButtonExtended>& dot : dots)
            if (dot)
                if (auto* picture = dot->GetComponent<Image>()) picture->raycastTarget = false;
    });
}

void Level265::Reset() {
    for (const Ref<ButtonExtended>& item : items)
        if (item)
            if (auto* picture = item->GetComponent<Image>()) picture->raycastTarget = true;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        lineMatches[i] = -1;
        if (i < static_cast<int>(dots.size()) && dots[i]) dots[i]->OnPointerUp(nullptr);
        // A line drawn to its own position gets length 0 and angle 0. This comes after the
        // pointer-up call, whose release listener may set the stub size.
        if (lines[i]) DrawLine(*lines[i], lines[i]->position());
    }
}

}  // namespace game
