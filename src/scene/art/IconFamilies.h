// The families of UI pictures IconArt collects; each adds its pictures to the list.
#pragma once

#include <vector>

#include "scene/art/IconArt.h"

namespace wm::art {

void AddKitSprites(std::vector<IconPicture>& out);
void AddCurrencyIcons(std::vector<IconPicture>& out);
void AddHudIcons(std::vector<IconPicture>& out);
void AddScreenPictures(std::vector<IconPicture>& out);
void AddAchievementIcons(std::vector<IconPicture>& out);
void AddSuperstarPictures(std::vector<IconPicture>& out);
void AddGuideFaces(std::vector<IconPicture>& out);
void AddStreetOverlayIcons(std::vector<IconPicture>& out);
void AddWheelPictures(std::vector<IconPicture>& out);
void AddRewardCards(std::vector<IconPicture>& out);

}  // namespace wm::art
