/*
 * Carries a saucer from orbit to orbit. The saucer is the fourth entry of asteroids, so LateUpdate
 * moves it round a planet just like the rocks once Catch has given it one. OnUfo uses the saucer's
 * current planet index as the progress marker, which lets the bodies catch it only in order, and
 * hitting an asteroid before the earth ends the run. After the earth, Vanish shrinks the orbit and
 * the saucer, then wins.
 */
#include "stories/Betty/Betty20.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Betty20::Start() {
    if (ufoTE) ufoTE->OnTriggerEnter2d.AddListener(this, &Betty20::OnUfo);
}

// After the frame's drags, so that an orbit holds its rock whatever the finger does.
void Betty20::LateUpdate() {
    const int count = static_cast<int>(planets.size());
    for (Asteroid& a : asteroids) {
        if (a.planet < 0 || a.planet >= count || !a.rt) continue;
        const Planet& p = planets[a.planet];
        if (!p.rt) continue;
        a.angle += p.speed * Time::deltaTime();
        const Vector2 out{std::cos(a.angle), std::sin(a.angle)};
        a.rt->SetAnchoredPosition(p.rt->anchoredPosition() + out * p.radius);
        a.rt->SetRight(Vector3(out.x, out.y, 0.0f));
    }
}

void Betty20::OnUfo(Collider2D& other) {
    // ufo() reads index 3 and Catch goes up to planet 2, hence these sizes.
    if (over || asteroids.size() < 4 || planets.size() < 3) return;
    const std::string& name = other.name();
    const int on = ufo().planet;
    if (name.find("asteroid") != std::string::npos) {
        if (reachedEarth) return;
        ExtensionMethods::Play(explodeAudio, false);
        over = true;
        if (exp && ufo().rt) {
            exp->SetAnchoredPosition(ufo().rt->anchoredPosition());
            level::Show(exp, true);
        }
        level::Show(ufo().rt, false);
        Res(1.0f);
    } else if (name == "planet1" && on == -1) {
        AudioManager::PlaySnap();
        Catch(0);
    } else if (name == "planet2" && on == 0) {
        // The first two centres lie about 320 units apart, so an orbit of 200 brings the saucer
        // within about 120 of planet2 with no further drag.
        AudioManager::PlaySnap();
        Catch(1);
    } else if (name == "earth" && on == 1) {
        AudioManager::PlaySnap();
        Catch(2);
        reachedEarth = true;
        ExtensionMethods::WaitAndDo(this, 3.0f, [this] { Vanish(); });
    }
}

// The orbit starts where the saucer is.
void Betty20::Catch(int planet) {
    Asteroid& saucer = ufo();
    saucer.planet = planet;
    const Planet& p = planets[planet];
    if (!saucer.rt || !p.rt) return;
    const Vector2 d = saucer.rt->anchoredPosition() - p.rt->anchoredPosition();
    // Only the direction is kept; the next LateUpdate sets the distance to p.radius. A saucer
    // straight above the planet has, say, d = (0, 150), which gives pi/2.
    saucer.angle = std::atan2(d.y, d.x);
}

void Betty20::Vanish() {
    ExtensionMethods::Play(disappearAudio, false);
    // The saucer spirals in as the earth's orbit shrinks.
    Tweens::To([this] { return planets[2].radius; }, [this](float r) { planets[2].radius = r; }, 20.0f, 1.5f)
        .SetLink(this);
    if (ufo().rt)
        Tweens::Scale(ufo().rt.get(), 0.0f, 1.5f).OnComplete([this] { level::Win(transform(), 1.0f); });
    level::LogEvent("c_complete_story_betty");
}

}  // namespace game
