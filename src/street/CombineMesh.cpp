// CombineMesh: the street's scenery combiner, on the engine's mesh combiner.
#include "street/CombineMesh.h"

#include "engine/core/Node.h"
#include "engine/world/MeshCombiner.h"

namespace wm {

void CombineMesh::Start() {
    auto* combiner = node()->GetComponent<MeshCombiner>();
    if (!combiner) {
        combiner = node()->AddComponent<MeshCombiner>();
        combiner->combineOnStart = false;
    }
    if (!combiner->combined()) combiner->Combine();
}

}  // namespace wm
