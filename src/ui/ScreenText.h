// ScreenText: the text and button helpers every shop screen shares: localized templates with a
// value in place of "_", the red price tag, and the grey, unclickable look of a refused button.
#pragma once

#include <memory>
#include <string>

namespace wm {

class Button;
class Image;
class Material;
class Node;

class ScreenText {
public:
    static constexpr const char* kRedOpen = "<color=#FF4357>";
    static constexpr const char* kRedClose = "</color>";

    // Localized text `id`, empty without a language manager.
    static std::string Get(int id);
    // Text `id` split at "_" with `value` between its first and second piece.
    static std::string Place(int id, const std::string& value);
    // Text `id` with every "_" replaced by `value`.
    static std::string Replace(int id, const std::string& value);
    // `price` wrapped in the red tag when `affordable` is false.
    static std::string Price(const std::string& price, bool affordable);
    // Grey material on `image` (or none); arrows that check their own bounds use this alone.
    static void SetGrey(Image* image, const std::shared_ptr<Material>& gray, bool grey);
    // The same on the button's picture, and the button clickable exactly when not grey.
    static void SetGrey(Button* button, const std::shared_ptr<Material>& gray, bool grey);
    // The grey look of a price the player cannot pay yet, on the button and the pictures in it,
    // while the button still takes the tap, so its action can say what is missing.
    static void SetShort(Button* button, bool isShort);
    // Short form of a money amount (1.2K, 3.4M ...).
    static std::string Short(long long amount);
};

}  // namespace wm
