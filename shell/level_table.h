#pragma once

#include <array>
#include <string>
#include <string_view>

// The ten levels behind the level select. Level k has button "b<k>", package "Game<k>" and
// level view "s<k>" on menu frame k + 2; only its two handler names are irregular.
namespace shell::levels {

inline constexpr int kCount = 10;

struct LevelNames {
    std::string_view clickHandler;  // the level button's click handler
    std::string_view loaderField;   // the menu field that holds the level's loader
};

inline constexpr std::array<LevelNames, kCount> kNames = {{
    {"Firstload", "myLoader"},
    {"Secondload", "my2ndLoader"},
    {"Thirdload", "my3rdLoader"},
    {"Forthload", "my4rdLoader"},
    {"Fifthload", "my5rdLoader"},
    {"Sixload", "my6rdLoader"},
    {"Sevenload", "my7rdLoader"},
    {"Eightload", "my8rdLoader"},
    {"Nineload", "my9rdLoader"},
    {"Tenload", "my10rdLoader"},
}};

// k runs from 1 to kCount.
inline const LevelNames& names(int k) {
    return kNames[static_cast<std::size_t>(k - 1)];
}
inline std::string numbered(std::string_view stem, int k) {
    std::string name(stem);
    name += std::to_string(k);
    return name;
}
inline std::string buttonName(int k) {
    return numbered("b", k);
}
inline std::string packageName(int k) {
    return numbered("Game", k);
}
inline std::string viewLabel(int k) {
    return numbered("s", k);
}
inline std::string homeHandler(int k) {
    return numbered("homefun", k);
}
inline constexpr int viewFrame(int k) {
    return k + 2;
}

}  // namespace shell::levels
