// UIGuideView: one tutorial step at a time, opened and closed through the screen manager.
#include "ui/UIGuideView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "config/ProtobufMsg.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "locale/LanguageMgr.h"
#include "street/CameraController.h"
#include "ui/UIRoot.h"

namespace wm {

// Shows one tutorial step as a highlight ring around a target, or as a dimmed screen without one,
// plus a face and speech bubble moved out of the way. OpenGuide and Say set the target state, fill
// the face and sentence, place the parts, store the action and open the overlay. While a target is
// highlighted, LateUpdate runs LayOut again, which sizes the ring and then calls PlaceBubble.
// Rectangles are measured in screen pixels and divided by the canvas scale when written back to
// nodes. Btn ends the step and runs the stored action.
void UIGuideView::OpenGuide(int guideIndex, Node* _pos, bool _isUi, glm::vec2 _tinkerUp,
                            std::function<void()> _endAction) {
    tinkerUp = _tinkerUp;
    target_ = Ref<Node>(_pos);
    targetIsUi_ = _isUi;
    // The camera jumps first, so a world target is projected where the player will see it: to the
    // street's first row, then on until the whole target is clear of the screen's edges and the
    // HUD's buttons.
    if (_pos && !_isUi && CameraController::Instance) {
        CameraController* camera = CameraController::Instance;
        camera->MoveToIndex(0, true);
        const float scale = CanvasScale(), reach = tinkerUp.y, clear = frameClear * scale;
        Ref<Node> held(_pos);
        // The target's rectangle is passed as a function so it can be measured afresh once the
        // camera has moved. The captured reference lets it return an empty rectangle if the target
        // has gone.
        camera->BringIntoView([held, reach, scale, clear] {
            return held ? GuideFrame::Grow(GuideFrame::TargetRect(held.Get(), false, reach, scale), clear) : Rect{};
        });
    }
    guideCur = guideIndex;
    if (guideNotClick) guideNotClick->SetActive(false);
    if (bg) bg->SetActive(_pos == nullptr);
    if (clearPos) clearPos->SetActive(_pos != nullptr);
    ShowRow(guideIndex);
    if (_pos)
        PlaceHighlight(*_pos, _isUi);
    else
        PlaceBubble({});
    endAction = std::move(_endAction);
    if (auto* root = UIRoot::Instance) root->Open(this);
}

// Has no GUIDE row of its own: row 0 lends its face and height, and its sentence is then replaced
// by textId, so ShowRow must run before SetText. With the target cleared, LateUpdate leaves the
// layout alone.
void UIGuideView::Say(int textId, std::function<void()> then) {
    target_ = Ref<Node>();
    guideCur = -1;
    if (guideNotClick) guideNotClick->SetActive(false);
    if (bg) bg->SetActive(true);
    if (clearPos) clearPos->SetActive(false);
    ShowRow(0);
    if (tex && LanguageMgr::Instance) tex->SetText(LanguageMgr::Instance->GetById(textId));
    PlaceBubble({});
    endAction = std::move(then);
    if (auto* root = UIRoot::Instance) root->Open(this);
}

float UIGuideView::CanvasScale() const {
    Canvas* canvas = Canvas::RootCanvasOf(node());
    return canvas ? canvas->scaleFactor() : 1.0f;
}

// Both arguments are ignored: LayOut reads target_ and targetIsUi_, which OpenGuide must therefore
// set before calling this.
void UIGuideView::PlaceHighlight(Node& target, bool isUi) {
    (void)target;
    (void)isUi;
    LayOut();
}

void UIGuideView::LateUpdate(float) {
    if (target_ && clearPos && clearPos->activeSelf()) LayOut();
}

void UIGuideView::LayOut() {
    Node* highlight = clearPos.Get();
    if (!highlight || !target_) return;
    const float scale = CanvasScale();
    // A UI target is framed with the button it belongs to, text and price included.
    Rect t = GuideFrame::TargetRect(target_.Get(), targetIsUi_, targetIsUi_ ? 0.0f : tinkerUp.y, scale);
    // Climbs from the target itself to the nearest node with a Button and stops there, so buttons
    // further out do not widen the frame.
    if (targetIsUi_)
        for (Node* n = target_.Get(); n; n = n->parent())
            if (n->GetComponent<Button>()) {
                t = GuideFrame::Union(t, GuideFrame::NodeRect(n));
                break;
            }
    if (GuideFrame::Empty(t)) return;
    Rect ring = GuideFrame::Grow(t, frameClear * scale);
    const float least = frameSmallest * scale;
    // Widens a narrow ring evenly about its centre. At scale 2 the least side is 128 pixels, so a
    // ring 100 wide centred on x = 300 becomes 236 to 364. The height gets the same treatment
    // next, starting from the widened ring.
    if (ring.width < least)
        ring = Rect::MinMax({ring.center().x - least * 0.5f, ring.y}, {ring.center().x + least * 0.5f, ring.max().y});
    if (ring.height < least)
        ring = Rect::MinMax({ring.x, ring.center().y - least * 0.5f}, {ring.max().x, ring.center().y + least * 0.5f});
    // Kept on the screen: a target by its edge (a HUD button) is framed up to the edge.
    const Rect view = GuideFrame::NodeRect(node());
    // Clipping comes after the minimum size, so a ring at the screen's edge may end up smaller
    // than frameSmallest.
    if (!GuideFrame::Empty(view))
        ring = Rect::MinMax(glm::max(ring.min(), view.min()), glm::min(ring.max(), view.max()));
    RectTransform* rect = RectTransform::Of(highlight);
    const glm::vec2 centre = RectTransform::Of(node())->ScreenPointToLocalPoint(ring.center());
    // Back from pixels to canvas units: 128 pixels at scale 2 give a size of 64. The position is
    // converted into the overlay's own space, and the node's depth is kept.
    rect->SetSizeDelta(ring.size() / scale);
    highlight->SetLocalPosition({centre.x, centre.y, highlight->localPosition().z});
    PlaceBubble(ring);
}

// Tries a column of heights for the face and bubble, gives each a cost, and shifts iconPos to the
// cheapest. Only the height changes. An empty ring means a step without a target, and the terms
// about the highlight are then left out.
void UIGuideView::PlaceBubble(const Rect& ring) {
    Node* icon = iconPos.Get();
    if (!icon) return;
    const Rect view = GuideFrame::NodeRect(node());
    Rect title, panel;
    if (UIRoot* root = UIRoot::Instance)
        for (auto it = root->openList.rbegin(); it != root->openList.rend(); ++it) {
            UIBase* screen = it->Get();
            if (!screen || screen == this) continue;
            if (Node* box = screen->node()->Find("box")) {
                panel = GuideFrame::NodeRect(box);
                title = GuideFrame::NodeRect(box->Find("ribbon"));
            }
            // Only the topmost other screen counts, even when it has no box; the rectangles then
            // stay empty.
            break;
        }
    const float scale = CanvasScale();
    auto group = [&] {
        return GuideFrame::Union(GuideFrame::NodeRect(guideIcon ? guideIcon->node() : nullptr),
                                 GuideFrame::NodeRect(bubble.Get()));
    };
    const glm::vec3 start = icon->localPosition();
    // Measured where the group stands now, so on later frames the shift is relative to the last
    // chosen place, and staying put costs nothing extra.
    const Rect at = group();
    if (GuideFrame::Empty(at) || GuideFrame::Empty(view)) return;
    // Heights the group can take, in screen pixels of its bottom edge, every 10 canvas units.
    const float step = 10.0f * scale, margin = 12.0f * scale;
    float bestShift = 0.0f;
    double best = std::numeric_limits<double>::max();
    // With a view from 0 to 1000, scale 1 and a group 200 high, the bottom edge runs 12, 22 and so
    // on up to 782, as it may not pass 788. A group too tall for the view gets no candidates and
    // stays where it is.
    for (float bottom = view.y + margin; bottom + at.height <= view.max().y - margin; bottom += step) {
        const float shift = bottom - at.y;
        const Rect r{at.x, bottom, at.width, at.height};
        double cost = GuideFrame::OverlapArea(r, panel);
        if (!GuideFrame::Empty(ring)) {
            // The weights set the priority: touching the ring (1e10) is worse than covering the
            // title (1e9), and both outweigh the covered panel area, about 2 million pixels on a
            // 1080 by 1920 screen. Distance decides the rest: 100 pixels from the ring's centre
            // cost 4000, while a shift of 50 pixels costs 100.
            if (GuideFrame::Overlap(r, GuideFrame::Grow(ring, margin))) cost += 1e10;
            cost += 40.0 * std::abs(double(r.center().y - ring.center().y));
        }
        if (GuideFrame::Overlap(r, title)) cost += 1e9;
        // Where nothing else decides, where it stands: the table's height for the step at first.
        cost += 2.0 * std::abs(double(shift));
        // The strict comparison keeps the lower position when two cost the same.
        if (cost < best) {
            best = cost;
            bestShift = shift;
        }
    }
    icon->SetLocalPosition({start.x, start.y + bestShift / scale, start.z});
}

// Also resets the group's height from the table, which PlaceBubble takes as its starting point, so
// this must run before the placing.
void UIGuideView::ShowRow(int guideIndex) {
    const ProtobufMsg* tables = ProtobufMsg::Instance;
    if (!tables || guideIndex < 0 || guideIndex >= tables->guide.items_size()) {
        Log::Warning("UIGuideView: step {} has no GUIDE row; shown without face and sentence", guideIndex);
        return;
    }
    const auto& row = tables->guide.items(guideIndex);
    if (guideIcon) guideIcon->sprite = "UI/Icon/" + row.face();
    if (Node* icon = iconPos.Get()) {
        glm::vec3 p = icon->localPosition();
        p.y = float(row.posy());
        icon->SetLocalPosition(p);
    }
    if (tex && LanguageMgr::Instance) tex->SetText(LanguageMgr::Instance->GetById(row.desc()));
}

// Measures the nodes as they stand and moves nothing. Parts that are absent or hidden leave their
// rectangles at the default.
GuideFrame UIGuideView::Framing() const {
    GuideFrame f;
    f.view = GuideFrame::NodeRect(node());
    Canvas* canvas = Canvas::RootCanvasOf(node());
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    if (target_ && clearPos && clearPos->activeSelf())
        f.target = GuideFrame::TargetRect(target_.Get(), targetIsUi_, targetIsUi_ ? 0.0f : tinkerUp.y, scale);
    if (Node* ring = clearPos.Get(); ring && ring->activeInHierarchy()) {
        f.ring = GuideFrame::NodeRect(ring);
        Node* top = ring->Find("dimTop");
        Node* bottom = ring->Find("dimBottom");
        Node* left = ring->Find("dimLeft");
        Node* right = ring->Find("dimRight");
        if (top && bottom && left && right) {
            const Rect t = GuideFrame::NodeRect(top), b = GuideFrame::NodeRect(bottom);
            const Rect l = GuideFrame::NodeRect(left), r = GuideFrame::NodeRect(right);
            // The hole is what the four dim bars leave open, bounded by their inner edges. A left
            // bar ending at x = 100 and a right bar starting at 300 give a hole from 100 to 300.
            f.hole = Rect::MinMax({l.max().x, b.max().y}, {r.min().x, t.min().y});
        }
    }
    f.bubble = GuideFrame::Union(GuideFrame::NodeRect(guideIcon ? guideIcon->node() : nullptr),
                                 GuideFrame::NodeRect(bubble.Get()));
    // The screen the step points into: the topmost open one under the overlay.
    if (UIRoot* root = UIRoot::Instance)
        for (auto it = root->openList.rbegin(); it != root->openList.rend(); ++it) {
            UIBase* screen = it->Get();
            if (!screen || screen == this) continue;
            if (Node* box = screen->node()->Find("box")) f.title = GuideFrame::NodeRect(box->Find("ribbon"));
            break;
        }
    return f;
}

void UIGuideView::Btn() {
    if (auto* root = UIRoot::Instance) root->Close(this, false, false);
    guideCur = -1;
    // The action is moved out and the step cleared before it runs, because the action may open the
    // next step. Clearing afterwards would wipe the new step's guideCur and endAction.
    auto action = std::move(endAction);
    endAction = nullptr;
    if (action) action();
}

}  // namespace wm
