// CurrencyIcons: gold, smiles and diamonds, full colour, as the HUD, price tags and flying
// coins show them.
#include "scene/art/IconFamilies.h"
#include "scene/art/IconSymbols.h"

namespace wm::art {

void AddCurrencyIcons(std::vector<IconPicture>& out) {
    const glm::ivec2 size(96);
    const glm::vec2 native(64.0f);
    out.push_back({"UI/Icon/gold", size, native, {}, [](VectorPainter& p) { GoldCoin(p, {48, 46}, 84); }});
    out.push_back({"UI/Icon/smile", size, native, {}, [](VectorPainter& p) { SmileCoin(p, {48, 46}, 84); }});
    out.push_back({"UI/Icon/diamond", size, native, {}, [](VectorPainter& p) { Gem(p, {48, 50}, 86); }});
    // The engine demo's coin, drawn the same way when the game provides it.
    out.push_back({"UI/Demo/coin", size, native, {}, [](VectorPainter& p) { GoldCoin(p, {48, 46}, 84); }});
}

}  // namespace wm::art
