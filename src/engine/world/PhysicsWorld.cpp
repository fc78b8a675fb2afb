// Collider registry, once-a-frame transform sync and ray queries over the grid.
#include "engine/world/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/world/Collider.h"
#include "engine/world/LayerMask.h"

namespace wm {
namespace {

// Per-axis reciprocal for the box clipping. A zero component, negative zero included, gives
// positive infinity without a division: (0, 0.5, -1) becomes (inf, 2, -1).
glm::vec3 Inverse(const glm::vec3& d) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    return {d.x != 0.0f ? 1.0f / d.x : inf, d.y != 0.0f ? 1.0f / d.y : inf, d.z != 0.0f ? 1.0f / d.z : inf};
}

// Overwrites the value with the last element and shrinks the vector, so the order of the rest is
// not kept. A value that is absent changes nothing.
template <class T>
void EraseValue(std::vector<T>& v, const T& value) {
    if (auto it = std::find(v.begin(), v.end(), value); it != v.end()) {
        *it = v.back();
        v.pop_back();
    }
}

}  // namespace

PhysicsWorld& PhysicsWorld::Instance() {
    static PhysicsWorld world;
    return world;
}

// The id is an index into entries_ and is kept in collider.entry_, so it survives growth of the
// vector where an Entry reference would not. Registering twice does nothing, and freed ids are
// reused first.
void PhysicsWorld::Register(Collider& collider) {
    if (collider.entry_ >= 0) return;
    int id;
    if (!free_.empty()) {
        id = free_.back();
        free_.pop_back();
    } else {
        id = int(entries_.size());
        entries_.emplace_back();
    }
    Entry& e = entries_[std::size_t(id)];
    // A fresh Entry is already dirty, so the id is queued directly below; MarkDirty would see the
    // flag and return. The shape itself is first read at the next query or sync.
    e = Entry{};
    e.collider = &collider;
    e.liveIndex = int(live_.size());
    live_.push_back(id);
    dirty_.push_back(id);
    collider.entry_ = id;
}

void PhysicsWorld::Unregister(Collider& collider) {
    int id = collider.entry_;
    if (id < 0) return;
    // Must come before the entry is reset, because its flags tell whether the grid or ungridded_
    // holds the id.
    Forget(id);
    Entry& e = entries_[std::size_t(id)];
    // Swap-removal keeps live_ dense: taking 7 out of [4, 7, 9] moves 9 into slot 1 and sets its
    // liveIndex to 1. If the entry is itself the last, it is written onto itself and then popped.
    int moved = live_.back();
    live_[std::size_t(e.liveIndex)] = moved;
    entries_[std::size_t(moved)].liveIndex = e.liveIndex;
    live_.pop_back();
    // The id may still wait in dirty_. The null collider makes Refresh skip it, and if the id is
    // reused before then, being queued twice only refreshes it twice.
    e = Entry{};
    e.collider = nullptr;
    free_.push_back(id);
    collider.entry_ = -1;
    if (live_.empty()) {
        // Nothing left to be stale: the next collider, maybe of a new engine, starts fresh.
        dirty_.clear();
        allBounds_ = Bounds{};
        syncedEngine_ = nullptr;
        syncedFrame_ = -1;
    }
}

// The dirty flag mirrors membership in dirty_, so repeated changes between two queries queue the
// id once. An unregistered collider is ignored, as registering queues it anyway.
void PhysicsWorld::MarkDirty(Collider& collider) {
    int id = collider.entry_;
    if (id < 0) return;
    Entry& e = entries_[std::size_t(id)];
    if (e.dirty) return;
    e.dirty = true;
    dirty_.push_back(id);
}

// A hittable entry sits either in the grid or in ungridded_, and one that is not hittable sits in
// neither. allBounds_ is not shrunk here.
void PhysicsWorld::Forget(int id) {
    Entry& e = entries_[std::size_t(id)];
    if (e.gridded) grid_.Remove(id);
    else if (e.hittable) EraseValue(ungridded_, id);
    e.gridded = false;
    e.hittable = false;
}

void PhysicsWorld::Refresh(int id) {
    Entry& e = entries_[std::size_t(id)];
    Collider* c = e.collider;
    if (!c) return;  // unregistered after it was queued
    // Takes out the old placement first, so refreshing an entry again cannot leave its id in two
    // places.
    Forget(id);
    e.dirty = false;
    // SyncTransforms compares this version with the node's to find colliders that moved since.
    e.version = c->node()->transformVersion();
    e.hittable = c->UpdateWorldShape();
    if (!e.hittable) return;
    e.gridded = grid_.Place(id, c->bounds());
    if (!e.gridded) ungridded_.push_back(id);
    // This only grows the box. It may stay larger than needed until SyncTransforms rebuilds it,
    // which costs some wasted traversal but loses no hit.
    allBounds_.Encapsulate(c->bounds());
}

// Rebuilds allBounds_ from empty, so space left by moved or removed colliders drops out. Entries
// that are neither dirty nor moved add their cached bounds without a shape update.
void PhysicsWorld::SyncTransforms() {
    allBounds_ = Bounds{};
    for (int id : live_) {
        Entry& e = entries_[std::size_t(id)];
        if (e.dirty || e.version != e.collider->node()->transformVersion())
            Refresh(id);
        else if (e.hittable)
            allBounds_.Encapsulate(e.collider->bounds());
    }
    // Queued ids are either live, and so were handled by the loop, or unregistered, so nothing is
    // lost.
    dirty_.clear();
    if (Engine::Exists()) {
        syncedEngine_ = &Engine::Get();
        syncedFrame_ = syncedEngine_->time.frameCount;
    }
}

void PhysicsWorld::Prepare() {
    // The engine's address is compared as well as the frame number, since a new engine can reach
    // the same count. Without an engine there is no frame to compare, so each query syncs.
    bool newFrame = autoSyncTransforms || !Engine::Exists() || &Engine::Get() != syncedEngine_ ||
                    Engine::Get().time.frameCount != syncedFrame_;
    if (newFrame) {
        SyncTransforms();
        return;
    }
    // Later queries in the same frame refresh only queued entries; a node that merely moved is not
    // noticed here.
    for (std::size_t i = 0; i < dirty_.size(); ++i) Refresh(dirty_[i]);
    dirty_.clear();
}

void PhysicsWorld::SetCellSize(float cellSize) {
    // The negated comparison also rejects NaN, which a plain cellSize <= 0 would let through.
    if (!(cellSize > 0.0f) || !std::isfinite(cellSize)) {
        Log::Error("Physics: broadphase cell size {} must be a positive number of world units", cellSize);
        return;
    }
    grid_.Reset(cellSize);
    ungridded_.clear();
    for (int id : live_) {
        Entry& e = entries_[std::size_t(id)];
        // The grid and ungridded_ were emptied as a whole, so the flags are cleared directly
        // instead of through Forget. Whether an entry fits the grid is decided again when it is
        // refreshed.
        e.gridded = e.hittable = false;
        if (e.dirty) continue;
        e.dirty = true;
        dirty_.push_back(id);
    }
}

bool PhysicsWorld::CheckRay(const Ray& ray, float maxDistance, const char* what) const {
    bool finite = std::isfinite(ray.origin.x) && std::isfinite(ray.origin.y) && std::isfinite(ray.origin.z);
    float len = glm::length(ray.direction);
    // Length 1.0005 passes and 1.002 is refused. A zero direction has length 0 and fails; NaN
    // fails too, because the comparison is negated.
    if (!finite || !(std::abs(len - 1.0f) < 1e-3f)) {
        Log::Error("Physics.{}: expected a finite origin and a non-zero direction", what);
        return false;
    }
    if (!(maxDistance >= 0.0f)) {
        Log::Error("Physics.{}: maxDistance {} must be zero or more", what, maxDistance);
        return false;
    }
    return true;
}

// Runs the cheap tests first: layer, then world bounds, then the collider's own intersection. t0
// and t1 are scratch values for the clip.
bool PhysicsWorld::TestEntry(int id, const Ray& ray, float maxDistance, std::uint32_t layerMask, RaycastHit& hit) {
    const Entry& e = entries_[std::size_t(id)];
    if (!e.hittable || !LayerMask::Contains(layerMask, e.collider->layer())) return false;
    float t0 = 0.0f, t1 = maxDistance;
    if (!e.collider->bounds().ClipRay(ray.origin, Inverse(ray.direction), t0, t1)) return false;
    return e.collider->IntersectRay(ray, maxDistance, hit);
}

template <class Test>
void PhysicsWorld::Candidates(const Ray& ray, float maxDistance, Test&& test) {
    // Stamps let a collider spanning several cells be tested once per query. When the 32-bit
    // counter wraps to 0, old stamps are cleared and counting restarts at 1, so neither a stale
    // stamp nor a fresh entry's 0 can match.
    if (++query_ == 0) {
        for (auto& e : entries_) e.stamp = 0;
        query_ = 1;
    }
    float limit = maxDistance;
    // These have no cell, so the grid walk would miss them. Testing them first can also shorten
    // the walk.
    for (std::size_t i = 0; i < ungridded_.size(); ++i) limit = std::min(limit, test(ungridded_[i]));
    float t0 = 0.0f, t1 = maxDistance;
    // Clipping to the common bounds gives even an infinite ray a finite stretch of cells to walk.
    if (allBounds_.IsEmpty() || !allBounds_.ClipRay(ray.origin, Inverse(ray.direction), t0, t1)) return;
    grid_.Traverse(ray.origin, ray.direction, t0, t1, [&](const std::vector<int>& ids, float enter) {
        // With a hit at 3, a cell entered at 2.5 is still searched, as it may hold something
        // nearer, while one entered at 4 ends the walk.
        if (enter > limit) return false;
        for (int id : ids) {
            Entry& e = entries_[std::size_t(id)];
            if (e.stamp == query_) continue;
            e.stamp = query_;
            limit = std::min(limit, test(id));
        }
        return true;
    });
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    if (!CheckRay(ray, maxDistance, "Raycast")) return std::nullopt;
    Prepare();
    RaycastHit best, probe;
    int bestId = -1;
    Candidates(ray, maxDistance, [&](int id) {
        // Once something is hit, later colliders are tested only up to that distance. The strict
        // comparison below keeps the first one tested on a tie.
        float reach = bestId < 0 ? maxDistance : best.distance;
        if (TestEntry(id, ray, reach, layerMask, probe) && (bestId < 0 || probe.distance < best.distance)) {
            best = probe;
            bestId = id;
        }
        return bestId < 0 ? maxDistance : best.distance;
    });
    if (bestId < 0) return std::nullopt;
    best.collider.Reset(entries_[std::size_t(bestId)].collider);
    return best;
}

int PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                             std::vector<RaycastHit>& hits) {
    // Cleared before the check, so a refused ray does not leave the previous query's hits behind.
    hits.clear();
    if (!CheckRay(ray, maxDistance, "RaycastAll")) return 0;
    Prepare();
    RaycastHit probe;
    Candidates(ray, maxDistance, [&](int id) {
        if (TestEntry(id, ray, maxDistance, layerMask, probe)) {
            probe.collider.Reset(entries_[std::size_t(id)].collider);
            hits.push_back(probe);
        }
        // Returning the full distance keeps the limit from shrinking, so hits behind the nearest
        // one are collected too.
        return maxDistance;
    });
    // Cells come roughly nearest first, but hits within them do not, hence the sort. Hits at equal
    // distance have no defined order.
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return int(hits.size());
}

}  // namespace wm
