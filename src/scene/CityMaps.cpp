// CityMaps: a map per NEWCITY row, wired into UIScenes and GroundTint.
#include "scene/CityMaps.h"

#include <algorithm>
#include <vector>

#include "config/ProtobufMsg.h"
#include "engine/core/Log.h"
#include "player/GameData.h"
#include "scene/GroundTint.h"
#include "scene/StreetScenery.h"
#include "scene/art/CityLook.h"
#include "ui/UIRoot.h"
#include "ui/UIScenes.h"

namespace wm {

// Builds a street map for each city, shows the saved city's one, and gives the same list of maps
// to GroundTint and UIScenes. UIRoot and its uiScenes must exist by the time this runs, because
// that hand-over is skipped without a message otherwise. The index in each list is the city's
// number.
void CityMaps::Awake() {
    Node* root = scenery.Get();
    if (!root) return;
    const ProtobufMsg* tables = ProtobufMsg::Instance;
    // At least one city is built even without tables, which also keeps the upper end of the clamp
    // below at 0 or more.
    const int cities = std::max(tables ? tables->newcity.items_size() : 0, 1);
    if (cities > art::CityLook::kLooks)
        Log::Warning("CityMaps: {} cities in NEWCITY and {} looks; later cities repeat the looks", cities,
                     art::CityLook::kLooks);
    const int current = GameData::Instance ? GameData::Instance->curScene : 0;
    std::vector<Ref<Node>> maps;
    for (int c = 0; c < cities; ++c) {
        Node* map = StreetScenery::BuildMap(root, c);
        // A saved city past the last row still shows a map: with 3 cities, a saved 5 shows map 2.
        map->SetActive(c == std::clamp(current, 0, cities - 1));
        maps.emplace_back(map);
    }
    if (GroundTint* t = tint.Get()) {
        t->maps = maps;
        // lawns is rebuilt in the same order as maps, so that one index gives both a city's map
        // and its lawn colour.
        t->lawns.clear();
        for (int c = 0; c < cities; ++c) t->lawns.push_back(art::CityLook::Of(c).lawn);
    }
    if (UIRoot* ui = UIRoot::Instance; ui && ui->uiScenes) ui->uiScenes->maps = maps;
}

// Points a clone's references at the cloned scenery and tint where the map has them, instead of
// leaving them on the source's objects.
void CityMaps::OnCloned(const CloneMap& map) {
    map.Remap(scenery);
    map.Remap(tint);
}

}  // namespace wm
