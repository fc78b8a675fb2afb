// The street's art: every mesh the templates, shop models and scenery of the real main scene
// draw resolves in the resources, and a shop's model visibly grows with its number.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/ProtobufMsg.h"
#include "engine/core/Engine.h"
#include "engine/render/Mesh.h"
#include "engine/resources/Resources.h"
#include "engine/resources/StreamingAssets.h"
#include "engine/store/LogCapture.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SavedState.h"
#include "engine/store/TempFolder.h"
#include "engine/world/MeshRenderer.h"
#include "scene/GameScenes.h"
#include "scene/MainScene.h"
#include "scene/StreetTemplates.h"
#include "scene/art/StreetArt.h"
#include "street/PlanMgr.h"
#include "fixtures/MainSceneStart.h"

namespace wm::test {
namespace {

class StreetArtTest : public ::testing::Test {
protected:
    StreetArtTest() {
        StreamingAssets::SetFolder(WM_ASSETS_DIR);
        store->Attach(engine);
    }
    bool StartUntilMain() {
        PlayerPrefs::SetInt("FirstGame", 1);
        PlayerPrefs::SetInt("GameGuide", 1);
        StartMainScene(engine, 1);
        return PlanMgr::Instance && ProtobufMsg::Instance;
    }
    // The mesh paths of every renderer under `node`, hidden ones included.
    static void MeshesUnder(const Node* node, std::set<std::string>& out) {
        if (!node) return;
        std::vector<MeshRenderer*> renderers;
        node->GetComponentsInChildren<MeshRenderer>(renderers, true);
        for (const MeshRenderer* r : renderers) out.insert(r->mesh);
    }

    LogCapture log;
    TempFolder folder;
    Engine engine;
    std::unique_ptr<SavedState> store = std::make_unique<SavedState>(folder.File("save.db"));
};

TEST_F(StreetArtTest, EveryMeshTheStreetDrawsResolves) {
    ASSERT_TRUE(StartUntilMain()) << log.Dump();
    const PlanMgr& plan = *PlanMgr::Instance;
    const int houses = ProtobufMsg::Instance->house.items_size();
    const int roles = ProtobufMsg::Instance->person.items_size();
    ASSERT_GT(houses, 0);
    ASSERT_GT(roles, 1);

    std::set<std::string> meshes;
    // Each HOUSE row's shop in every model, as PlanMgr instantiates it.
    for (int id = 0; id < houses; ++id)
        for (int model = 0; model < StreetTemplates::kModelsPerBuilding; ++model) {
            auto templ = Resources::Load<Node>("Building/" + std::to_string(id) + "/" + std::to_string(model));
            ASSERT_TRUE(templ) << id << "/" << model;
            const std::size_t before = meshes.size();
            MeshesUnder(templ.get(), meshes);
            EXPECT_EQ(meshes.size(), before + 1) << "shop " << id << " model " << model << " draws no mesh of its own";
        }
    MeshesUnder(plan.groundItem.Get(), meshes);
    ASSERT_EQ(plan.peoples.size(), std::size_t(roles));
    for (const auto& walker : plan.peoples) MeshesUnder(walker.Get(), meshes);
    for (const auto& car : plan.cars) MeshesUnder(car.Get(), meshes);
    for (const auto& garbage : plan.garbage.templates) MeshesUnder(garbage.Get(), meshes);
    MeshesUnder(plan.carPeople.Get(), meshes);
    MeshesUnder(engine.activeScene()->Find("scenery"), meshes);

    // Four plot views, sign, decorations, walkers, two cars and the bus, three garbage kinds,
    // ground, road, lamps and trees at the least.
    EXPECT_GE(meshes.size(), std::size_t(houses * 10 + roles + 4 + 1 + 9 + 3 + 3 + 4));
    Resources::ResetMisses();
    for (const std::string& path : meshes) {
        auto mesh = Resources::Load<Mesh>(path);
        ASSERT_TRUE(mesh) << path;
        EXPECT_GT(mesh->triangleCount(), 0) << path;
        // Seen only from above: nothing is spent on faces turned to the ground.
        for (std::size_t t = 0; t < mesh->indices.size(); t += 3)
            EXPECT_GT(mesh->vertices[mesh->indices[t]].normal.y, -0.999f) << path << " triangle " << t / 3;
    }
    EXPECT_EQ(Resources::missCount(), 0);
}

TEST_F(StreetArtTest, ShopsGrowWithTheirModelAndDifferByKind) {
    ASSERT_TRUE(StartUntilMain()) << log.Dump();
    const int houses = ProtobufMsg::Instance->house.items_size();
    std::set<std::pair<int, float>> looks;
    for (int id = 0; id < houses; ++id) {
        auto first = Resources::Load<Mesh>(StreetArt::BuildingMesh(id, 0));
        auto reformed = Resources::Load<Mesh>(StreetArt::BuildingMesh(id, 4));
        auto last = Resources::Load<Mesh>(StreetArt::BuildingMesh(id, StreetArt::kModels - 1));
        ASSERT_TRUE(first && reformed && last) << id;
        const glm::vec3 size0 = first->boundsMax() - first->boundsMin();
        const glm::vec3 size4 = reformed->boundsMax() - reformed->boundsMin();
        const glm::vec3 size9 = last->boundsMax() - last->boundsMin();
        EXPECT_GT(size4.y, size0.y + 0.3f) << "kind " << id;
        EXPECT_GT(size9.y, size4.y + 0.3f) << "kind " << id;
        EXPECT_GT(size9.z, size0.z) << "kind " << id;
        EXPECT_GT(last->triangleCount(), first->triangleCount()) << "kind " << id;
        // Within the plot, clear of the road and of the neighbours.
        EXPECT_LE(size9.x, 2.0f) << "kind " << id;
        EXPECT_LE(size9.z, 2.0f) << "kind " << id;
        float palette = 0.0f;
        for (const MeshVertex& v : first->vertices) palette += v.color.r + 3.0f * v.color.g + 7.0f * v.color.b;
        looks.insert({first->triangleCount(), palette + size0.y});
    }
    // No two kinds share a silhouette and palette.
    EXPECT_EQ(looks.size(), std::size_t(houses));
}

}  // namespace
}  // namespace wm::test
