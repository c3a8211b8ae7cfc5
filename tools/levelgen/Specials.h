#pragma once
#include <string>

namespace levelgen {

class LevelDesigner;

// Places the special kinds a level plan names, and checks that they sit where the game can
// use them.
struct Specials {
    static void Place(LevelDesigner& d);
    static bool Check(const LevelDesigner& d, std::string& why);
};

}  // namespace levelgen
