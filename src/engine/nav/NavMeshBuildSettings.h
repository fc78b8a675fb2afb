// NavMeshBuildSettings: how finely the walkable ground is sampled and whom it is made for.
// Lengths are world units; the defaults suit walkers about one unit tall on a street a few units wide.
#pragma once

namespace wm {

struct NavMeshBuildSettings {
    // Sampling grid: across (x, z) and up (y). Keep cellSize at most half the agent radius.
    float cellSize = 0.1f;
    float cellHeight = 0.05f;
    // The agents the mesh is for: the walkable area shrinks by agentRadius from every edge.
    float agentRadius = 0.2f;
    float agentHeight = 1.0f;
    float agentMaxClimb = 0.2f;   // highest step an agent walks up
    float agentMaxSlope = 45.0f;  // degrees
    // Islands smaller than this are dropped; regions smaller than the merge size are merged (units²).
    float minRegionArea = 0.25f;
    float mergeRegionArea = 2.0f;
    // Outline simplification: longest polygon edge, and how far outlines may stray from the area.
    float maxEdgeLength = 12.0f;
    float maxEdgeError = 0.13f;
    int vertsPerPoly = 6;  // 3..6
    // Height detail: sample spacing and the largest height error kept (flat streets need little).
    float detailSampleDistance = 0.6f;
    float detailSampleMaxError = 0.05f;
};

}  // namespace wm
