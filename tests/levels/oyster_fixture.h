#pragma once

#include <string>

// The Oyster level as it ships: its folder holds the package and the walkthrough.
inline const std::string kOysterFolder = std::string(GAME_SOURCE_DIR) + "/levels/oyster";
inline const std::string kOysterWalkthrough = kOysterFolder + "/walkthrough.play";
