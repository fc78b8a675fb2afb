// FrameTimes: how long the window loop's drawn frames took to work out (events, the game's step,
// the draw calls issued), the last kCapacity of them, with their median and 99th percentile. The
// pacing wait after a frame is not counted. Read through the window runner (the web page's probe,
// the log line at the end of a windowed run).
#pragma once

#include <cstddef>
#include <vector>

namespace wm {

class FrameTimes {
public:
    static constexpr std::size_t kCapacity = 3600;  // a minute at 60 frames a second

    void Add(double milliseconds);
    std::size_t count() const { return samples_.size(); }
    // Of the frames kept; 0 without any. `p` from 0 to 100, the nearest-rank percentile.
    double Percentile(double p) const;
    double Median() const { return Percentile(50.0); }

private:
    std::vector<double> samples_;
    std::size_t next_ = 0;  // where the next sample goes once full
};

}  // namespace wm
