#pragma once

#include <string>
#include <string_view>

namespace Game::Tests {

// The JSON of a small level asset of our own: wheel letters "ACT", the board words CAT (across,
// from the top-left) and ACT (down from column 1), the extra words given, and the id.
inline std::string SmallLevelJson(std::string_view id, std::string_view extras = "TAC", bool ctlw = true) {
    return std::string(R"({"level":{"L":"ACT","Words":[{"V":"CAT","A":"","O":0,"C":0},{"V":"ACT","A":"","O":1,"C":100}],)") +
           R"("W":3,"H":3,"O":")" + std::string(extras) + R"(","Ctlw":)" + (ctlw ? "true" : "false") + R"(,"Id":")" +
           std::string(id) + R"("}})";
}

}  // namespace Game::Tests
