// Advancing running tweens and delayed calls allocates nothing, even when some of them finish.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "engine/core/Node.h"
#include "engine/tween/TweenManager.h"

namespace {
std::atomic<long> allocations{0};
}

// Counts every allocation of this test program. GCC cannot see that the replaced new and delete
// pair up with malloc and free, hence the pragma.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace wm::test {
namespace {

TEST(TweenAllocation, AdvancingAllocatesNothingWhenNothingStarts) {
    TweenManager tweens;
    std::vector<std::unique_ptr<Node>> nodes;
    std::vector<float> values(50, 0.0f);
    int calls = 0;
    for (int i = 0; i < 50; ++i) {
        nodes.push_back(std::make_unique<Node>("walker"));
        tweens.LocalMove(nodes.back().get(), {1, 0, 1}, 0.5f + 0.01f * float(i)).SetLoops(-1, LoopType::Yoyo);
        tweens.To(&values[std::size_t(i)], 1.0f, 0.1f * float(i % 5 + 1)).OnUpdate([&calls] { ++calls; });
    }
    Sequence sequence = tweens.CreateSequence();
    sequence.Append(tweens.Scale(nodes[0].get(), 2.0f, 0.2f)).AppendCallback([&calls] { ++calls; });
    sequence.SetLoops(-1, LoopType::Yoyo);
    tweens.InvokeRepeating(nodes[1].get(), 0.1f, 0.05f, [&calls] { ++calls; });
    tweens.Invoke(nodes[2].get(), 0.3f, [&calls] { ++calls; });
    tweens.Advance(1.0f / 60.0f, 1.0f / 60.0f);

    long before = allocations.load();
    for (int frame = 0; frame < 60; ++frame) tweens.Advance(1.0f / 60.0f, 1.0f / 60.0f);
    long during = allocations.load() - before;

    EXPECT_EQ(during, 0);
    EXPECT_GT(calls, 0);
    EXPECT_EQ(tweens.tweenCount(), 51);  // the finite ones finished inside the window
    EXPECT_EQ(tweens.delayedCallCount(), 1);
}

}  // namespace
}  // namespace wm::test
