/*
 * Two balls grow by one step on each pump contact, and the level is won when each has its exact
 * count. A contact runs Grow, which rescales the ball, ends the drag and then calls Check; ending
 * the drag leads to Home, which flies the ball back with dragging off. The shared flag over stops
 * further counting once the level is won and keeps a late landing from turning dragging on again.
 */
#include "puzzles/Level173.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

namespace {

constexpr float kTop1Base = 1.5f;
constexpr float kTop3Base = 0.75f;

void SetBallScale(TriggerEmitter* ball, float s) {
    if (ball) ball->transform()->SetLocalScale({s, s, s});
}

}  // namespace

void Level173::Start() {
    auto xy = [](const Ref<TriggerEmitter>& b) {
        return b ? Vector2{b->transform()->position().x, b->transform()->position().y} : Vector2{};
    };
    top1Pos = xy(top1);
    top3Pos = xy(top3);
    if (top1) {
        top1->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
            if (other.CompareTag("Player")) Grow(*top1, top1Count, kTop1Base);
        });
        if (auto* drag = top1->GetComponent<DraggableItem>())
            drag->DragEndedEvent.AddListener([this] { Home(*top1, top1Pos); });
    }
    if (top3) {
        top3->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
            if (other.CompareTag("Player")) Grow(*top3, top3Count, kTop3Base);
        });
        if (auto* drag = top3->GetComponent<DraggableItem>())
            drag->DragEndedEvent.AddListener([this] { Home(*top3, top3Pos); });
    }
}

void Level173::Grow(TriggerEmitter& ball, int& count, float base) {
    if (over) return;
    ++count;
    // The size is rebuilt from the count, not added to the current scale: 1.5 + 2 * 0.375 and 0.75
    // + 4 * 0.375 both give 2.25, so the balls match exactly at their two limits.
    SetBallScale(&ball, base + increase * static_cast<float>(count));
    if (auto* drag = ball.GetComponent<DraggableItem>()) drag->OnPointerUp(nullptr);
    Check();
}

void Level173::Home(TriggerEmitter& ball, Vector2 pos) {
    Ref<DraggableItem> drag = ball.GetComponent<DraggableItem>();
    if (drag) drag->SetEnabled(false);
    Tweens::Move(ball.transform(), {pos.x, pos.y, 0.0f}, 0.5f).OnComplete([this, drag] {
        // over is read when the move ends, not when it starts, because the winning pump begins its
        // flight before Check sets the flag.
        if (drag && !over) drag->SetEnabled(true);
    });
}

void Level173::Check() {
    if (over) return;
    if (top1Count == top1CountMax && top3Count == top3CountMax) {
        over = true;
        puzzles::PlayClip(ses);
        for (const Ref<TriggerEmitter>& ball : {top1, top3}) {
            if (!ball) continue;
            ball->SetEnabled(false);
            if (auto* drag = ball->GetComponent<DraggableItem>()) drag->SetEnabled(false);
        }
        for (const Ref<GameObject>& go : lose)
            if (go) go->SetActive(false);
        for (const Ref<GameObject>& go : win)
            if (go) go->SetActive(true);
        puzzles::WinByEffect(*this, puzzles::Under(*this), 0.5f);
        return;
    }
    if (top1Count <= top1CountMax && top3Count <= top3CountMax) {
        puzzles::PlayClip(ses);
        return;
    }
    // Grown once too often: both start again at once.
    puzzles::WrongMark(puzzles::Under(*this));
    // Grow has already enlarged the ball, to 2.625 on the big one's third pump, so the scales must
    // follow the counts.
    top1Count = 0;
    top3Count = 0;
    SetBallScale(top1.get(), kTop1Base);
    SetBallScale(top3.get(), kTop3Base);
}

}  // namespace game
