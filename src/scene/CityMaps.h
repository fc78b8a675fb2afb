// CityMaps: builds one street map per city of NEWCITY under the scenery, in the city's own look,
// once the tables are read, and hands them to the city screen (which shows the current city's)
// and to the lawn's tint. Until the city screen loads its city, the saved city's map is shown.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Node.h"

namespace wm {

class GroundTint;

class CityMaps : public Component {
    WM_COMPONENT(CityMaps)
public:
    Ref<Node> scenery;
    Ref<GroundTint> tint;

    void Awake() override;
    void OnCloned(const CloneMap& map) override;
};

}  // namespace wm
