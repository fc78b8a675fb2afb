// Dropdown: a button showing the chosen option; tapping it opens a list of the options above
// everything else, tapping an option chooses it, tapping elsewhere closes the list. The list hangs
// below the dropdown, or above it when below it would leave the canvas, or opens in the canvas's
// centre when asked to (a long list over a card).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace wm {

class Canvas;

class Dropdown : public Selectable, public IPointerClickHandler {
    WM_COMPONENT(Dropdown)
public:
    struct OptionData {
        std::string text;
        std::string sprite;
    };

    Dropdown() = default;

    // Edit freely, then call RefreshShownValue.
    std::vector<OptionData> options;
    // Shows the chosen option's text and sprite; optional.
    Ref<Text> captionText;
    Ref<Image> captionImage;
    // An inactive node shaped like the open list, holding (at any depth) a node named "Item" with
    // a Text, which is copied once per option, one item height apart downwards. Optional: without
    // it a plain list as wide as the dropdown, one dropdown height per option, opens below it.
    // A node named "Item Checkmark" inside the item is shown on the chosen option's row only.
    Ref<RectTransform> listTemplate;
    // The open list is centred on the canvas instead of placed by the dropdown.
    bool centreList = false;
    UIEvent<int> onValueChanged;

    int value() const { return value_; }
    // Clamped to the options; onValueChanged runs when it changed.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return bool(list_); }
    // The open list's node (scripted play taps its items), or null.
    Node* listNode() const { return list_.Get(); }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnDisable() override;
    void OnCloned(const CloneMap& map) override;

private:
    void Set(int value, bool notify);
    Node* BuildList();
    // Moves an open list that would reach past the canvas's bottom edge back onto the canvas.
    void KeepOnCanvas(Node& list, const Canvas& root);
    void CentreOnCanvas(Node& list, const Canvas& root);
    Node* BuildFromTemplate();
    Node* BuildPlainList();
    void AddItem(Node& parent, Node* itemTemplate, int index, float itemHeight);
    void AddBlocker(Node& canvasNode);
    void Choose(int index);

    int value_ = 0;
    Ref<Node> list_;
    Ref<Node> blocker_;
};

}  // namespace wm
