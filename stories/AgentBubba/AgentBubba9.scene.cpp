// A city map on Bubba's phone: his location marker at the bottom, roads joining a few places.
// Reaching the city centre zooms into the detailed street map with his hideout.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubba9_LocationActor.h"
#include "stories/AgentBubba/AgentBubba9_TargetPointActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

game::AgentBubba9_TargetPointActor* Ab9Point(Transform* parent, const std::string& name, Vector2 at) {
    return Picture(parent, name, at, {60, 60}, false)->AddComponent<game::AgentBubba9_TargetPointActor>();
}

void BuildAgentBubba9() {
    ActorScreen a = BeginActorLevel(9, "agentbubba9_phone", {"reachedTarget"});
    Transform* root = a.root;

    // The overview map and its points.
    GameObject* map = Picture(root, "CityMap", {0, -100}, {1000, 1300}, false);
    Transform* m = map->transform();
    auto* start = Ab9Point(m, "StartPoint", {-350, -350});
    auto* crossing = Ab9Point(m, "Crossing", {50, -350});
    auto* park = Ab9Point(m, "Park", {-350, 50});
    auto* harbour = Ab9Point(m, "Harbour", {380, -350});
    auto* city = Ab9Point(m, "CityZoom", {50, 150});
    start->rightNeighbour = crossing->transform();
    start->topNeighbour = park->transform();
    crossing->leftNeighbour = start->transform();
    crossing->rightNeighbour = harbour->transform();
    crossing->topNeighbour = city->transform();
    park->bottomNeighbour = start->transform();
    harbour->leftNeighbour = crossing->transform();
    city->bottomNeighbour = crossing->transform();

    // The detailed map's points, where they stand once the map has zoomed in.
    Transform* streets = Group(root, "StreetMapPoints")->transform();
    auto* entry = Ab9Point(streets, "StreetEntry", {0, -450});
    auto* street = Ab9Point(streets, "MainStreet", {0, 0});
    auto* market = Ab9Point(streets, "Market", {330, 0});
    auto* hideout = Ab9Point(streets, "HideoutL2", {-330, 0});
    entry->topNeighbour = street->transform();
    street->bottomNeighbour = entry->transform();
    street->rightNeighbour = market->transform();
    street->leftNeighbour = hideout->transform();
    market->leftNeighbour = street->transform();

    GameObject* marker = Picture(root, "LocationMarker", {-350, -450}, {130, 130});
    auto* swipe = Touchable(marker, Kind::SwipeOver);
    swipe->swipeAcceptMinDistance = 80.0f;
    auto* location = marker->AddComponent<game::AgentBubba9_LocationActor>();
    location->lastVisitedPoint = start->transform();
    location->speedRef = Point(root, "MarkerSpeedRef", {150, -450});
    location->travelDurationRef = 0.5f;
    location->map = m;
    location->mapScaleRef = Point(root, "CityMapZoomRef", {-100, -700});
    location->mapScaleRef->SetLocalScale({2.5f, 2.5f, 1.0f});
    location->zoom2 = entry->transform();
    location->movementSound = Source(a, "agentbubba9_movement");
    location->zoomSound = Source(a, "agentbubba9_zoom");
}

}  // namespace

void RegisterAgentBubba9(SceneRegistry& registry) {
    registry.Register("AgentBubba9", BuildAgentBubba9);
    // Slow swipes (a swipe is judged when the finger lifts): one begun while the marker still
    // travels counts once it has arrived, and each aims far enough that its main direction holds
    // from wherever on the way it began.
    auto swipe = [](Vector2 to) { return "drag LocationMarker " + ScreenPoint(to) + " 1.2\n"; };
    content::RegisterSolution("AgentBubba9", swipe({600, -450}) + swipe({50, 1400}) + swipe({0, 1400}) +
                                                 swipe({-1500, 0}));
}

}  // namespace stories
