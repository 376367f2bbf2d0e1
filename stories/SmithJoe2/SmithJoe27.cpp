/*
 * Plays a station scene as one long chain of callbacks. Start loops the train and waits for two
 * player acts: the lid pressed, then the bone brought to the bin. OnBoneEnter then runs dog, cat
 * and train in turn, each step started by the end of the one before, until Win is called. The loop
 * in MoveTrain and the chain share the cat's active state, which tells the train to stop
 * repeating.
 */
#include "stories/SmithJoe2/SmithJoe27.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoe/SmithJoeKit.h"

namespace game {

void SmithJoe27::Start() {
    // Must be saved before MoveTrain, which puts the train at tPos at the start of each pass.
    tPos = train->anchoredPosition();
    ExtensionMethods::AddListenerOnce(lid->onPress, [this] {
        Tweens::AnchorPosY(lid->transform()->asRect(), 100.0f, 0.5f).SetRelative();
        lidOpen = true;
        ExtensionMethods::Play(kapakAcmaAudio, false);
    });
    bone->OnTriggerEnter2d.AddListener(this, &SmithJoe27::OnBoneEnter);
    MoveTrain();
}

void SmithJoe27::MoveTrain() {
    train->SetAnchoredPosition(tPos);
    Tweens::AnchorPos(train.get(), {920.0f, 724.0f}, trainDur1).SetEase(curve).OnComplete([this] {
        // Looked at only when a pass ends, so a train already under way finishes its run after the
        // cat appears.
        if (!cat || !cat->gameObject()->activeSelf()) MoveTrain();
    });
}

void SmithJoe27::OnBoneEnter(Collider2D& other) {
    // A bone that arrives while the lid is shut is ignored and starts nothing.
    if (!lidOpen || other.name() != "boneTrig") return;
    AudioManager::PlaySnap();
    ExtensionMethods::ReplaceWith(bone->gameObject(), boneSnapped.get());
    ExtensionMethods::WaitAndDo(this, 0.5f, [this] {
        dog->SetSprite(dog2);
        dog->SetNativeSize();
        ExtensionMethods::Play(havAudio, false);
        Tweens::Move(dog->transform(), dogTarget->position(), 1.0f).SetEase(Ease::Linear).OnComplete([this] {
            ExtensionMethods::Play(catRunAudio, false);
            // Besides showing the cat, this ends the train's loop.
            cat->gameObject()->SetActive(true);
            ExtensionMethods::WaitAndDo(this, 1.0f, [this] {
                ExtensionMethods::Play(catFlyAudio, false);
                Tweens::Jump(cat->transform(), catTarget->position(), 100.0f, 1, 0.75f).OnComplete([this] {
                    AudioManager::PlaySnap();
                    cat->SetSprite(cat2);
                    cat->SetNativeSize();
                    ExtensionMethods::WaitAndDo(this, 1.0f, [this] {
                        ExtensionMethods::Play(trenStopAudio, false);
                        if (trenLoop) trenLoop->Stop();
                        // Comes 1 + 0.75 + 1 = 2.75 s after the cat appears. A pass lasts 2 s by
                        // default, so the last one has ended and no longer moves the train.
                        train->SetAnchoredPosition(tPos);
                        Tweens::Move(train.get(), trainStopPos->position(), trainDur2).OnComplete([this] {
                            smithjoe::Swap(face1, face2);
                            Win(nullptr, 1.5f);
                        });
                    });
                });
            });
        });
    });
}

}  // namespace game
