#include "stories/SmithJoeVWho/SmithJoeVWhoEscapeKit.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game::vwho {

void PictureOn(GameObject* go, bool on) {
    if (auto* image = go ? go->GetComponent<Image>() : nullptr) image->SetEnabled(on);
}

void PictureOn(Transform* t, bool on) { PictureOn(t ? t->gameObject() : nullptr, on); }

GameObject* Closest(const Transform* from, const std::vector<Ref<GameObject>>& objects) {
    if (!from) return nullptr;
    GameObject* best = nullptr;
    float bestDistance = 5555.0f;
    for (const Ref<GameObject>& o : objects) {
        if (!o) continue;
        const float d = Vector3::Distance(from->position(), o->transform()->position());
        if (d < bestDistance) {
            bestDistance = d;
            best = o.get();
        }
    }
    return best;
}

void SetInteractable(InteractibleObjectActor* object, bool interactable) {
    if (object) object->interactable = interactable;
}

void SetInteractable(const InteractableObjectsActorAbstract* actor, bool interactable) {
    if (actor) SetInteractable(actor->relatedInteractableActor.get(), interactable);
}

bool NameHas(const GameObject* go, const char* word) { return go && go->name().find(word) != std::string::npos; }

void AppendShot(Sequence& s, GameObject* bullet, Vector3 from, const Transform* target, AudioSource* sound,
                std::function<void()> hit) {
    Ref<GameObject> b = bullet;
    Ref<AudioSource> bang = sound;
    s.AppendCallback([b, from, bang] {
        PictureOn(b.get(), true);
        if (b) b->transform()->SetPosition(from);
        LevelActor::CheckIfSoundOnAndPlay(bang.get());
    });
    s.Append(agentbubba::MoveTo(b ? b->transform() : nullptr, target, 0.2f));
    s.AppendCallback([b, hit = std::move(hit)] {
        PictureOn(b.get(), false);
        if (hit) hit();
    });
}

float Angle360(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a < 0.0f) a += 360.0f;
    return a;
}

Sequence Wobble(Transform* t, float degrees, float halfSwing) {
    Sequence s = Tweens::NewSequence();
    if (!t) return s;
    const Vector3 e = t->eulerAngles();
    s.Append(Tweens::Rotate(t, {e.x, e.y, e.z + degrees}, halfSwing));
    s.Append(Tweens::Rotate(t, {e.x, e.y, e.z - degrees}, halfSwing));
    s.SetLoops(-1);
    return s;
}

void Adopt(Transform* t, Transform* parent) {
    if (t && parent) t->SetParent(parent);
}

}  // namespace game::vwho
