// PackStore: a store screen selling packs of one currency for diamonds (the gold and smile-coin stores).
// Each pack entry carries its amount in "icon_power/lb_number" and its price in diamonds in
// "btn_buy/lb_number"; the entry's buy button is one of `gridButton`.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/ui/Button.h"
#include "ui/UIBase.h"

namespace wm {

class PackStore : public UIBase {
public:
    std::vector<Ref<Button>> gridButton;
    std::int32_t buyNumber = 0;  // bought since the screen opened

    // Price colours: one the diamonds held cannot pay, and one they can.
    static constexpr glm::vec4 kShort{1.0f, 0x43 / 255.0f, 0x57 / 255.0f, 1.0f};                // #FF4357
    static constexpr glm::vec4 kAffordable{0xF9 / 255.0f, 0xF0 / 255.0f, 0xD3 / 255.0f, 1.0f};  // #F9F0D3

    // Wires each button to Buy with its entry, once.
    void Start() override;
    void Open() override;
    // Colours each price by whether the diamonds held pay it; also after every saved change of diamonds.
    // Then refreshes the HUD.
    virtual void UpdateColor();
    // Buys the pack of entry `t` if the diamonds pay for it.
    void Buy(Node* t);
    // The close control: closes the screen and tells what was bought meanwhile, as one notice.
    void Close() override;
    void OnCloned(const CloneMap& map) override;

    // The integer a pack label shows; false (logged) when it holds none.
    static bool ReadNumber(Node* entry, const char* path, std::int32_t& out);

protected:
    PackStore() = default;
    PackStore(const PackStore& other) : UIBase(other), gridButton(other.gridButton) {}
    // The currency the packs hold (MoneyType).
    virtual int Currency() const = 0;
    // The diamonds do not pay for a pack.
    virtual void TooFewDiamonds() {}
    // The notice of `amount` (short form) bought while the screen was open.
    virtual void ShowBought(const std::string& amount) = 0;

private:
    bool wired_ = false;
};

}  // namespace wm
