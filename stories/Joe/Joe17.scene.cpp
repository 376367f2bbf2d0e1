// A troll stomps down the street towards Joe's house; arrows bounce off his hide. A piano hangs
// from a rope above the street: shake the phone while he walks under it (his feet in its
// shadow) and it drops on him.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/core/RectTransform.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/ShakeDetector.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Joe/Joe17.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildJoe17() {
    LevelScreen s = BeginLevel("joe17_street");
    Picture(s.root, "House", {-420, -120}, {260, 520}, false);
    Picture(s.root, "Rope", {107, 900}, {20, 200}, false);
    GameObject* piano = Picture(s.root, "Piano", {107, 700}, {300, 260}, false);

    // The piano's shadow darkens on the street while the troll's feet are in it; the piano
    // catches him if it drops then.
    GameObject* shadow = Picture(s.root, "Shadow", {107, -490}, {240, 50}, false);
    shadow->SetActive(false);
    GameObject* spot = Zone(s.root, "PianoSpot", {107.5f, -470}, {19, 40});
    Ref<GameObject> shown = shadow;
    auto* underPiano = spot->AddComponent<game::TriggerEmitter>();
    underPiano->OnTriggerEnter2d.AddListener([shown](Collider2D& c) {
        if (shown && c.name() == "TrollFeet") shown->SetActive(true);
    });
    underPiano->OnTriggerExit2d.AddListener([shown](Collider2D& c) {
        if (shown && c.name() == "TrollFeet") shown->SetActive(false);
    });

    GameObject* troll = Picture(s.root, "Troll", {480, -300}, {260, 380}, false);
    Hitbox(troll);
    troll->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    Hitbox(Group(troll->transform(), "TrollFeet", {0, -170}, {16, 40}));

    GameObject* joe = Picture(s.root, "Joe", {-400, -300}, {240, 380});
    auto* joeButton = joe->AddComponent<game::ButtonExtended>();
    GameObject* arrow = Picture(s.root, "Arrow", {-250, -250}, {160, 40}, false);
    Emitter(arrow);

    s.level->AddComponent<game::ShakeDetector>();
    auto* level = s.level->AddComponent<game::Joe17>();
    level->troll = troll->rectTransform();
    level->piano = piano->rectTransform();
    level->joeBtn = joeButton;
    level->arrow = arrow->rectTransform();
    level->arrowReleaseAudio = Sound("joe17_bow_release", 0.4f);
    level->arrowHitAudio = Sound("joe17_arrow_bounce", 0.3f);
    level->trollHitAudio = Sound("joe17_troll_groan", 0.8f);
    level->pianoHitAudio = Sound("joe17_piano_crash", 1.2f);
}

}  // namespace

void RegisterJoe17(SceneRegistry& registry) {
    registry.Register("Joe17", BuildJoe17);
    content::RegisterSolution("Joe17", "waitfor Shadow\nshake\n");
}

}  // namespace stories
