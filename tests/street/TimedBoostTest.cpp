// TimedBoost on its own: the flag it drives, when it is over, and what a saved boost resumes with.
#include <gtest/gtest.h>

#include "street/TimedBoost.h"

namespace wm::test {
namespace {

TEST(TimedBoost, RunsPastItsLengthThenTheCallerStopsIt) {
    struct Case {
        float length, step;
        int stepsUntilOver;  // the step on which more than the length has run
    };
    const Case cases[] = {
        {60.0f, 0.5f, 121},  // exactly 60 s is not over yet
        {120.0f, 1.0f / 60.0f, 7201},
        {1.5f, 1.0f, 2},
    };
    for (const Case& c : cases) {
        bool running = false;
        TimedBoost boost(c.length, running);
        EXPECT_FALSE(boost.Run(c.step)) << "a boost that is off does not run";
        EXPECT_FLOAT_EQ(boost.elapsed(), 0.0f);
        boost.Start();
        EXPECT_TRUE(running);
        EXPECT_FLOAT_EQ(boost.leftShare(), 1.0f);
        int steps = 0;
        while (boost.Run(c.step) && !boost.over() && steps < 100000) ++steps;
        EXPECT_NEAR(float(steps + 1), float(c.stepsUntilOver), 1.0f) << c.length;
        EXPECT_LT(boost.left(), 0.0f);
        EXPECT_TRUE(running) << "over, but on until the caller has shown the last step";
        boost.Stop();
        EXPECT_FALSE(running);
        EXPECT_FLOAT_EQ(boost.elapsed(), 0.0f);
    }
}

TEST(TimedBoost, SwitchOnKeepsTheTimeRunAndStartBeginsAgain) {
    bool running = false;
    TimedBoost boost(120.0f, running);
    boost.SetElapsed(90.0f);  // a double saved 90 s in
    EXPECT_FALSE(running);
    boost.SwitchOn();
    EXPECT_TRUE(running);
    EXPECT_FLOAT_EQ(boost.left(), 30.0f);
    EXPECT_FLOAT_EQ(boost.leftShare(), 0.25f);
    ASSERT_TRUE(boost.Run(31.0f));
    EXPECT_TRUE(boost.over());
    boost.Start();
    EXPECT_FLOAT_EQ(boost.elapsed(), 0.0f);
    EXPECT_FALSE(boost.over());
    // The flag is shared: whoever clears it stops the boost's running too.
    running = false;
    EXPECT_FALSE(boost.Run(1.0f));
}

}  // namespace
}  // namespace wm::test
