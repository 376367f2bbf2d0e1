#pragma once
// A phone-sized overlay canvas (1080 x 1920, one canvas unit per pixel, origin at the screen
// centre), an event system, boxes on it and a probe that journals the pointer events it gets.
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "testkit/core/EngineHarness.h"

namespace uitest {

using Journal = std::vector<std::string>;

// Journals press, release, click, enter and exit as "<object>.<Event>" (with "#<pointer id>" when
// asked); takes no drags, so drags go to a parent that does.
class Probe : public engine::Behaviour,
              public engine::IPointerDownHandler,
              public engine::IPointerUpHandler,
              public engine::IPointerClickHandler,
              public engine::IPointerEnterHandler,
              public engine::IPointerExitHandler {
public:
    Journal* journal = nullptr;
    bool withPointerIds = false;
    std::function<void(const std::string& event, engine::PointerEventData*)> onEvent;

    void OnPointerDown(engine::PointerEventData* d) override { Note("Down", d); }
    void OnPointerUp(engine::PointerEventData* d) override { Note("Up", d); }
    void OnPointerClick(engine::PointerEventData* d) override { Note("Click", d); }
    void OnPointerEnter(engine::PointerEventData* d) override { Note("Enter", d); }
    void OnPointerExit(engine::PointerEventData* d) override { Note("Exit", d); }

protected:
    void Note(const std::string& event, engine::PointerEventData* d) {
        std::string line = name() + "." + event;
        if (withPointerIds && d) line += "#" + std::to_string(d->pointerId);
        if (journal) journal->push_back(line);
        if (onEvent) onEvent(event, d);
    }
};

// The same, taking drags too.
class DragProbe : public Probe,
                  public engine::IInitializePotentialDragHandler,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
public:
    void OnInitializePotentialDrag(engine::PointerEventData* d) override { Note("InitDrag", d); }
    void OnBeginDrag(engine::PointerEventData* d) override { Note("BeginDrag", d); }
    void OnDrag(engine::PointerEventData* d) override { Note("Drag", d); }
    void OnEndDrag(engine::PointerEventData* d) override { Note("EndDrag", d); }
};

class UiTest : public testing::Test {
protected:
    Journal journal;  // written to by probes until the engine ends
    testkit::EngineHarness h;
    engine::Canvas* canvas = nullptr;
    engine::GameObject* eventSystem = nullptr;

    static constexpr engine::Vector2 kCentre{540.0f, 960.0f};

    void SetUp() override {
        canvas = engine::GameObject::CreateUI("Canvas")->AddComponent<engine::Canvas>();
        eventSystem = engine::GameObject::Create("EventSystem");
        eventSystem->AddComponent<engine::EventSystem>();
    }

    // A box with an image, its centre at `at` canvas units from the parent's centre.
    engine::GameObject* Box(const std::string& name, engine::Vector2 at, engine::Vector2 size,
                            engine::Transform* parent = nullptr) {
        auto* go = engine::GameObject::CreateUI(name, parent ? parent : canvas->transform());
        go->rectTransform()->SetAnchoredPosition(at);
        go->rectTransform()->SetSizeDelta(size);
        go->AddComponent<engine::Image>();
        return go;
    }

    template <class P = Probe>
    P* Watch(engine::GameObject* go) {
        auto* p = go->AddComponent<P>();
        p->journal = &journal;
        return p;
    }
    // The journal lines that end with one of the events (ids ignored), in order.
    Journal Only(std::initializer_list<std::string> events) const {
        Journal out;
        for (const auto& line : journal) {
            std::string event = line.substr(line.find('.') + 1);
            event = event.substr(0, event.find('#'));
            for (const auto& e : events)
                if (event == e) out.push_back(line);
        }
        return out;
    }

    engine::InputSystem& in() { return engine::InputSystem::Current(); }
    // Screen point of a canvas position (scale 1).
    static engine::Vector2 Screen(engine::Vector2 canvasPoint) { return kCentre + canvasPoint; }
    void Down(int finger, engine::Vector2 canvasPoint) {
        in().PressTouch(finger, Screen(canvasPoint));
        h.Step();
    }
    void MoveTo(int finger, engine::Vector2 canvasPoint) {
        in().MoveTouch(finger, Screen(canvasPoint));
        h.Step();
    }
    void Up(int finger) {
        in().ReleaseTouch(finger);
        h.Step();
    }
};

}  // namespace uitest
