// Dropdown: value, caption, and the option list with its click-away blocker.
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace wm {

namespace {

// The list and its blocker draw above every screen.
constexpr int kListOrder = 30000;
// One below the list: the blocker covers every other screen, while the list's rows stay above it
// and still get their taps.
constexpr int kBlockerOrder = kListOrder - 1;

// Depth first: a child is tested before its own subtree, the first match wins, and the root itself
// is not tested. Returns null when no node has the name.
Node* FindDeep(Node& root, std::string_view name) {
    for (const auto& child : root.children()) {
        if (child->name() == name) return child.get();
        if (Node* found = FindDeep(*child, name)) return found;
    }
    return nullptr;
}

// Reuses a Canvas already on the node, since a copied list template may bring its own.
void OverrideSorting(Node& node, int order) {
    Canvas* c = node.GetComponent<Canvas>();
    if (!c) c = node.AddComponent<Canvas>();
    c->overrideSorting = true;
    c->sortingOrder = order;
}

void Stretch(RectTransform& rt) { rt.SetLayout(glm::vec2(0.0f), glm::vec2(1.0f), glm::vec2(0.0f), glm::vec2(0.0f)); }

void Discard(Ref<Node>& ref) {
    if (Node* n = ref.Get()) {
        n->SetActive(false);  // gone from ray casts and drawing at once; destroyed at frame end
        Engine::Get().Destroy(n);
    }
    // The node lives until frame end, so clearing the reference here is what makes IsExpanded()
    // false at once. An empty reference passes through harmlessly, so Hide() can be called on a
    // closed list.
    ref.Reset();
}

}  // namespace

void Dropdown::SetValue(int value) { Set(value, true); }
void Dropdown::SetValueWithoutNotify(int value) { Set(value, false); }

void Dropdown::Set(int value, bool notify) {
    // With three options, 7 becomes 2 and -1 becomes 0. The empty case is separate because its
    // upper bound would be -1, below the lower one, which std::clamp does not allow.
    int v = options.empty() ? 0 : std::clamp(value, 0, int(options.size()) - 1);
    bool changed = v != value_;
    value_ = v;
    RefreshShownValue();
    // Comes last, so listeners already see the new value and caption.
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options.push_back({t, {}});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // `options` is open to edits, so value_ can lie past its end; the caption is then blank and
    // value_ stays as it is.
    const OptionData* shown = value_ < int(options.size()) ? &options[std::size_t(value_)] : nullptr;
    if (Text* t = captionText.Get()) t->SetText(shown ? shown->text : std::string());
    if (Image* i = captionImage.Get()) i->sprite = shown ? shown->sprite : std::string();
}

void Dropdown::OnPointerClick(PointerEventData&) { Show(); }

void Dropdown::Show() {
    // A second list would overwrite list_ and blocker_, leaving Hide() no way to reach the first
    // pair.
    if (IsExpanded() || !IsActiveAndEnabled() || !IsInteractable()) return;
    Canvas* root = Canvas::RootCanvasOf(node());
    if (!root) {
        Log::Error("Dropdown '{}': needs a canvas above it to open its list", node()->Path());
        return;
    }
    Node* list = BuildList();
    if (!list) return;
    if (centreList)
        CentreOnCanvas(*list, *root);
    else
        KeepOnCanvas(*list, *root);
    OverrideSorting(*list, kListOrder);
    list_.Reset(list);
    AddBlocker(*root->node());
}

void Dropdown::Hide() {
    Discard(list_);
    Discard(blocker_);
}

// The blocker hangs under the root canvas, not under this node, so without Hide() it would stay
// behind and keep catching taps.
void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

void Dropdown::OnCloned(const CloneMap& map) {
    Selectable::OnCloned(map);
    map.Remap(captionText);
    map.Remap(captionImage);
    map.Remap(listTemplate);
    // Only forgotten, not discarded: an open list belongs to the original, and the copy's Hide()
    // must not destroy it.
    list_.Reset();
    blocker_.Reset();
}

void Dropdown::KeepOnCanvas(Node& list, const Canvas& root) {
    RectTransform* rt = RectTransform::Of(&list);
    const auto box = rt->GetWorldCorners();  // bottom-left, top-left, top-right, bottom-right
    const auto screen = RectTransform::Of(root.node())->GetWorldCorners();
    const float bottom = box[0].y, top = box[1].y, floor = screen[0].y, ceiling = screen[1].y;
    // Allows half a pixel of overhang. A list without height is left alone, as the height divides
    // below.
    if (bottom >= floor - 0.5f || top <= bottom) return;
    // Too low for the canvas: open above the dropdown instead, or as high as the canvas lets it.
    const float above = rectTransform()->GetWorldCorners()[1].y;
    // In pixels, canvas 0 to 1280: a list from -300 to 100 under a dropdown whose top is 150 fits
    // above it (550) and rises 450. One from -300 to 600 with the dropdown's top at 700 does not
    // (1600), so it rises min(300, 680) = 300, just onto the bottom edge. In a list taller than
    // the canvas the second term wins and its top meets the ceiling.
    const float lift = above + (top - bottom) <= ceiling ? above - bottom : std::min(floor - bottom, ceiling - top);
    // Corners are in screen pixels, anchored positions in canvas units: 600 units shown as 900
    // pixels turn a lift of 300 into 200.
    const float unitsPerPixel = rt->rect().height / (top - bottom);
    rt->SetAnchoredPosition(rt->anchoredPosition() + glm::vec2(0.0f, lift * unitsPerPixel));
}

void Dropdown::CentreOnCanvas(Node& list, const Canvas& root) {
    RectTransform* rt = RectTransform::Of(&list);
    const auto box = rt->GetWorldCorners();
    const auto screen = RectTransform::Of(root.node())->GetWorldCorners();
    const float width = box[2].x - box[0].x, height = box[1].y - box[0].y;
    if (width <= 0.0f || height <= 0.0f) return;
    // Opposite corners add up to twice the centre, so half the difference is the way from centre
    // to centre: canvas 0 to 720 and list 100 to 300 give 160.
    const glm::vec2 shift = glm::vec2(screen[0] + screen[2] - box[0] - box[2]) * 0.5f;
    const glm::vec2 unitsPerPixel{rt->rect().width / width, rt->rect().height / height};
    rt->SetAnchoredPosition(rt->anchoredPosition() + shift * unitsPerPixel);
}

Node* Dropdown::BuildList() { return listTemplate ? BuildFromTemplate() : BuildPlainList(); }

Node* Dropdown::BuildFromTemplate() {
    Node* list = node()->AddChild(CloneTree(*listTemplate->node()));
    list->SetName("Dropdown List");
    Node* item = FindDeep(*list, "Item");
    if (!item) {
        Log::Error("Dropdown '{}': its list template has no node named 'Item'", node()->Path());
        Engine::Get().Destroy(list);
        return nullptr;
    }
    list->SetActive(true);
    // Stays hidden as the source of the rows; AddItem switches each copy on.
    item->SetActive(false);
    float height = RectTransform::Of(item)->rect().height;
    for (int i = 0; i < int(options.size()); ++i) AddItem(*item->parent(), item, i, height);
    // Rows inside a content node make that node grow to hold them all, ten rows of 60 to 600. With
    // the item directly under the list, the list keeps the template's size.
    if (item->parent() != list)
        RectTransform::Of(item->parent())
            ->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height * float(options.size()));
    return list;
}

Node* Dropdown::BuildPlainList() {
    float height = rectTransform()->rect().height;
    Node* list = node()->AddChild("Dropdown List");
    RectTransform* rt = RectTransform::Of(list);
    // With the pivot on its top edge and the anchors on the dropdown's bottom edge, the list grows
    // downwards.
    rt->SetPivot({0.5f, 1.0f});
    rt->SetLayout({0.0f, 0.0f}, {1.0f, 0.0f}, glm::vec2(0.0f), {0.0f, height * float(options.size())});
    list->AddComponent<Image>();
    for (int i = 0; i < int(options.size()); ++i) AddItem(*list, nullptr, i, height);
    return list;
}

// One option: a copy of the template item, or a plain row with a centred label.
void Dropdown::AddItem(Node& parent, Node* itemTemplate, int index, float itemHeight) {
    Node* item = itemTemplate ? parent.AddChild(CloneTree(*itemTemplate)) : parent.AddChild("Item");
    item->SetName("Item " + std::to_string(index) + ": " + options[std::size_t(index)].text);
    item->SetActive(true);
    RectTransform* rt = RectTransform::Of(item);
    if (itemTemplate) {
        glm::vec2 at = RectTransform::Of(itemTemplate)->anchoredPosition();
        // Row 0 lies where the template item does; with that at -10 and a height of 60, row 2
        // lands at -130.
        rt->SetAnchoredPosition({at.x, at.y - itemHeight * float(index)});
    } else {
        rt->SetPivot({0.5f, 1.0f});
        rt->SetLayout({0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -itemHeight * float(index)}, {0.0f, itemHeight});
        item->AddComponent<Image>();
        Text* label = item->AddChild("Item Label")->AddComponent<Text>(options[std::size_t(index)].text);
        label->alignment = TextAnchor::MiddleCenter;
        // Lets the tap through to the row's own image and button.
        label->raycastTarget = false;
        if (Text* caption = captionText.Get()) label->fontSize = caption->fontSize;
        Stretch(*label->rectTransform());
    }
    if (Text* label = item->GetComponentInChildren<Text>()) label->SetText(options[std::size_t(index)].text);
    // Set once per opening, which is enough because choosing an option closes the list.
    if (Node* mark = FindDeep(*item, "Item Checkmark")) mark->SetActive(index == value_);
    Button* button = item->GetComponent<Button>();
    if (!button) button = item->AddComponent<Button>();
    // The listener holds a Ref instead of `this`, so a tap after the dropdown is destroyed does
    // nothing.
    Ref<Dropdown> self(this);
    button->onClick.AddListener([self, index] {
        if (Dropdown* d = self.Get()) d->Choose(index);
    });
}

void Dropdown::AddBlocker(Node& canvasNode) {
    Node* blocker = canvasNode.AddChild("Blocker");
    OverrideSorting(*blocker, kBlockerOrder);
    Stretch(*RectTransform::Of(blocker));
    // Fully transparent; the image is there to be hit by ray casts.
    blocker->AddComponent<Image>()->color = glm::vec4(0.0f);
    Button* button = blocker->AddComponent<Button>();
    button->transition = Transition::None;
    Ref<Dropdown> self(this);
    button->onClick.AddListener([self] {
        if (Dropdown* d = self.Get()) d->Hide();
    });
    blocker_.Reset(blocker);
}

void Dropdown::Choose(int index) {
    // Listeners of onValueChanged run while the list is still open. Choosing the current option
    // changes nothing and just closes it.
    SetValue(index);
    Hide();
}

}  // namespace wm
