/*
 * Stretches a line from a pressed dot to the pointer, ties it to the item the pointer enters, and
 * judges the links once items 0 to 3 all have one. Update redraws lines that are pressed and free,
 * Reached fixes them, and CheckWin starts the delayed verdict. The vectors dots, lines, isPressed
 * and lineMatches share one index, and -1 in lineMatches means free. Start sizes the last two, so
 * it must run before the others.
 */
#include "puzzles/Level158.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/PuzzleKit.h"

namespace game {

namespace {

Image* PictureOf(const Ref<ButtonExtended>& b) { return b ? b->GetComponent<Image>() : nullptr; }

Image* DotPicture(const Ref<ButtonExtended>& dot) {
    if (!dot || dot->transform()->childCount() == 0) return nullptr;
    return dot->transform()->GetChild(0)->GetComponent<Image>();
}

void SetHits(Image* picture, bool hits) {
    if (picture) picture->raycastTarget = hits;
}

}  // namespace

void Level158::Start() {
    cam = Camera::main();
    isPressed.assign(lines.size(), false);
    lineMatches.assign(lines.size(), -1);
    for (std::size_t i = 0; i < dots.size() && i < lines.size(); ++i) {
        Ref<ButtonExtended> dot = dots[i];
        if (!dot) continue;
        dot->onPress.AddListener([this, i, dot] {
            SetHits(DotPicture(dot), false);
            isPressed[i] = true;
        });
        dot->onRelease.AddListener([this, i, dot] {
            isPressed[i] = false;
            // A linked dot keeps its line, and its mark stays closed to further presses.
            if (!Free(i)) return;
            SetHits(DotPicture(dot), true);
            if (lines[i]) lines[i]->SetSizeDelta({8.0f, 8.0f});
        });
    }
    for (std::size_t k = 0; k < items.size(); ++k)
        if (items[k]) items[k]->onEnter.AddListener([this, k] { Reached(static_cast<int>(k)); });
}

void Level158::Update() {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (isPressed[i] && Free(i) && lines[i]) MoveLineAt(*lines[i], puzzles::PointerWorld(*lines[i]));
}

void Level158::MoveLineAt(RectTransform& line, Vector3 pos) {
    // Turns a world distance into the line's own units: at a scale of 0.5, 150 in the world
    // becomes a length of 300.
    const float scale = canvas ? canvas->localScale().x : 1.0f;
    const Vector3 d = (pos - line.position()) / scale;
    const float length = Vector2(d.x, d.y).magnitude();
    line.SetSizeDelta({length, 8.0f});
    float angle = 0.0f;
    // A zero length has no direction and would divide by zero, so the angle stays 0.
    if (length >= 1e-15f) {
        angle = Mathf::Acos(d.x / length) * Mathf::Rad2Deg;
        // The arc cosine covers just 0 to 180 degrees; the sign of y tells up from down.
        if (!(d.y > 0.0f)) angle = -angle;
    }
    line.SetLocalEulerAngles({0.0f, 0.0f, angle});
}

void Level158::Reached(int item) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!isPressed[i] || !Free(i)) continue;
        SetHits(PictureOf(items[item]), false);  // one line an item
        lineMatches[i] = item;
        puzzles::Snap();
        if (lines[i]) MoveLineAt(*lines[i], items[item]->transform()->position());
        CheckWin();
    }
}

void Level158::CheckWin() {
    for (int k = 0; k < 4; ++k) {
        bool has = false;
        for (int m : lineMatches) has = has || m == k;
        if (!has) return;
    }
    bool right = lineMatches.size() >= 4;
    // Which animal a dot has does not matter. Matches of 0, 1, 2, -1, 3, -1 cover every item, yet
    // fail because index 3 is free.
    for (std::size_t i = 0; i < lineMatches.size(); ++i) right = right && (i < 4 ? !Free(i) : Free(i));
    ExtensionMethods::WaitAndDo(this, 1.0f, [this, right] {
        if (right)
            Win();
        else
            Fail();
    });
}

void Level158::Win() {
    puzzles::WinByEffect(*this, puzzles::Under(*this));
    // A dot takes its finger through its own picture or, where it has none, its mark's.
    for (const Ref<ButtonExtended>& dot : dots) {
        SetHits(PictureOf(dot), false);
        SetHits(DotPicture(dot), false);
    }
}

void Level158::Fail() {
    puzzles::FailByEffect(*this, puzzles::Under(*this), [this] {
        for (const Ref<ButtonExtended>& item : items) SetHits(PictureOf(item), true);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // Must come before the release below, whose listener turns the dot's mark back on only
            // if the dot is free.
            lineMatches[i] = -1;
            if (i < dots.size() && dots[i]) dots[i]->OnPointerUp(nullptr);
            if (lines[i]) MoveLineAt(*lines[i], lines[i]->position());
        }
    });
}

}  // namespace game
