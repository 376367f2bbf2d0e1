/*
 * Declares a level that holds its scene references and keeps nearly all its progress in which of
 * those objects are active.
 */
#pragma once

#include "base/Task.h"
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class AudioSource;
}

namespace game {

class ButtonExtended;
class DraggableItem;
class TriggerEmitter;

// The monkeman jumps over every bullet; Smith's gun dipped in yellow paint takes its fancy.
class SmithJoeBigzorbel18 : public LevelBase {
public:
    Ref<engine::AudioSource> lab;
    AudioClip isimlerKayma, labExplode, kostebekCikma, turnOnValve, pickup, birlesme, kursunCikis, ziplama, monkeySound;
    Ref<GameObject> joe;
    Ref<ButtonExtended> smith;
    Ref<GameObject> joePos, smithPos, handle, bigzorbelArm, bigzorbel, tube, tubeBroken;
    Ref<TriggerEmitter> monkeman;
    Ref<ButtonExtended> valve1, valve2;
    // A plain object rather than a trigger, since red paint does nothing to the gun.
    Ref<GameObject> redPaint;
    Ref<TriggerEmitter> yellowPaint;
    Ref<DraggableItem> gun;
    // While gunNormal or gunCovered is active the gun has left Smith's hand, and OnSmith refuses
    // to fire.
    Ref<GameObject> gunNormal, gunCovered, monkeman2, bullet, bulletPos, monkemanPos;

    // Run-time state.
    Vector3 bulletSp;

protected:
    void Start() override;

private:
    void OnGunTaken();
    void OnPaint(Collider2D& other);
    void OnMonkeman(Collider2D& other);
    base::Task<> OnSmith();
};

}  // namespace game
