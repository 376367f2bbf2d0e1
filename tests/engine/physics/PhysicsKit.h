/*
 * Builds boxes for the physics tests and records the contacts they report. A box given a journal
 * gets a log component, which turns each callback into an entry; tests then read the shared list
 * as text or count lines in it. Entries from several boxes land in one list, so their order is the
 * order of dispatch.
 */
#pragma once
// Small builders and a contact journal for the physics tests.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace physicstest {

struct Entry {
    std::string line;  // "self.Event(other)"
    // Time of the physics step that raised the event, which lets tests measure gaps in steps.
    double fixedTime = 0.0;
    // Default-constructed for trigger events, which have no collision data.
    engine::Collision2D collision;
};
using Journal = std::vector<Entry>;

// Writes every contact callback of its object to a shared journal.
class ContactLog : public engine::Behaviour {
public:
    // Not owned, and must outlive the component's last callback. While it is null, nothing is
    // recorded.
    Journal* journal = nullptr;

    void OnTriggerEnter2D(engine::Collider2D& o) override { Note("TriggerEnter", o, {}); }
    void OnTriggerStay2D(engine::Collider2D& o) override { Note("TriggerStay", o, {}); }
    void OnTriggerExit2D(engine::Collider2D& o) override { Note("TriggerExit", o, {}); }
    // The collider passed on is the other party's, so the line names whom this object met.
    void OnCollisionEnter2D(engine::Collision2D& c) override { Note("CollisionEnter", *c.collider(), c); }
    void OnCollisionStay2D(engine::Collision2D& c) override { Note("CollisionStay", *c.collider(), c); }
    void OnCollisionExit2D(engine::Collision2D& c) override { Note("CollisionExit", *c.collider(), c); }

private:
    // Takes the collision by value, so the entry keeps its own copy after the callback ends.
    // "item" entering "zone" is written as "item.TriggerEnter(zone)".
    void Note(const char* what, engine::Collider2D& other, engine::Collision2D c) {
        if (!journal) return;
        journal->push_back({name() + "." + what + "(" + other.name() + ")",
                            engine::Engine::Current().time().fixedTime, std::move(c)});
    }
};

inline std::vector<std::string> Lines(const Journal& j) {
    std::vector<std::string> out;
    for (const Entry& e : j) out.push_back(e.line);
    return out;
}

inline int Count(const Journal& j, const std::string& line) {
    int n = 0;
    // Compares whole lines, so "box1.CollisionEnter(box0)" does not count the same contact
    // reported by box0.
    for (const Entry& e : j) n += e.line == line;
    return n;
}

// A canvas root in pixels and a canvas element with a box collider that follows its rectangle.
inline engine::GameObject* Canvas() { return engine::GameObject::CreateUI("Canvas"); }

inline engine::GameObject* UiBox(const std::string& name, engine::GameObject* parent, engine::Vector2 at,
                                 engine::Vector2 size, Journal* journal = nullptr) {
    // The parent must not be null.
    auto* go = engine::GameObject::CreateUI(name, parent->transform());
    go->rectTransform()->SetSizeDelta(size);
    go->rectTransform()->SetAnchoredPosition(at);
    go->AddComponent<engine::BoxCollider2D>()->SetSizeToRect(true);
    // Without a journal the box still collides but reports nothing itself.
    if (journal) go->AddComponent<ContactLog>()->journal = journal;
    return go;
}

// A sprite-like object in world units with a box collider.
inline engine::GameObject* WorldBox(const std::string& name, engine::Vector2 at, engine::Vector2 size,
                                    Journal* journal = nullptr) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(at);
    // The size is fixed here, in world units, and follows no rectangle.
    go->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    if (journal) go->AddComponent<ContactLog>()->journal = journal;
    return go;
}

inline engine::Rigidbody2D* Body(engine::GameObject* go, engine::RigidbodyType2D type) {
    auto* rb = go->AddComponent<engine::Rigidbody2D>();
    rb->SetBodyType(type);
    return rb;
}

// Reads the position relative to the anchors, so it suits canvas elements, not boxes made by
// WorldBox.
inline engine::Vector2 Anchored(engine::GameObject* go) { return go->rectTransform()->anchoredPosition(); }

}  // namespace physicstest
