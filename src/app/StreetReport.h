// StreetReport: the state of a run as one JSON line: time, money, level, the street and screens.
#pragma once

#include <string>

namespace wm {

class StreetReport {
public:
    // {"seconds":..,"frames":..,"gold":..,...,"plots":[{"index":..,...}],"language":"en",
    // "sound":true,"music":true}; fields of managers that are missing read as 0, false or empty.
    static std::string Json(double seconds, long long frames);
};

}  // namespace wm
