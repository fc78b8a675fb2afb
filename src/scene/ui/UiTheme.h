// UiTheme: the one look of every screen: palette, type sizes, spacing, the portrait canvas and its
// safe margins, and the paths of the kit's white sprites (tinted by each image's colour).
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace wm {

struct UiTheme {
    // --- canvas: every layout is made for this portrait size; the canvas scales it to the window.
    static constexpr glm::vec2 kCanvas{720.0f, 1280.0f};
    // Kept clear of a phone's notch, rounded corners and home bar; canvas units.
    static constexpr float kSafeTop = 28.0f;
    static constexpr float kSafeBottom = 24.0f;
    static constexpr float kSafeSide = 16.0f;

    // --- anchors, as fractions of the parent's rect.
    static constexpr glm::vec2 kCentre{0.5f, 0.5f};
    static constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
    static constexpr glm::vec2 kTop{0.5f, 1.0f};
    static constexpr glm::vec2 kTopRight{1.0f, 1.0f};
    static constexpr glm::vec2 kLeft{0.0f, 0.5f};
    static constexpr glm::vec2 kRight{1.0f, 0.5f};
    static constexpr glm::vec2 kBottomLeft{0.0f, 0.0f};
    static constexpr glm::vec2 kBottom{0.5f, 0.0f};
    static constexpr glm::vec2 kBottomRight{1.0f, 0.0f};

    // --- spacing, canvas units.
    static constexpr float kGap = 16.0f;       // between neighbours
    static constexpr float kPad = 32.0f;       // inside a panel, edge to content
    static constexpr float kMinTouch = 88.0f;  // the smallest side of anything tapped
    static constexpr float kButtonHeight = 96.0f;
    static constexpr float kRowHeight = 112.0f;
    static constexpr float kTitleHeight = 96.0f;  // the ribbon across a panel's top edge
    static constexpr float kCloseSize = 88.0f;
    static constexpr float kShadowDrop = 10.0f;  // how far a panel's shadow falls below it

    // --- type sizes, canvas units; every label also shrinks to fit its rect down to about 60%.
    static constexpr int kTitleSize = 44;
    static constexpr int kHeadingSize = 34;
    static constexpr int kBodySize = 30;
    static constexpr int kButtonSize = 34;
    static constexpr int kAmountSize = 30;
    static constexpr int kCaptionSize = 24;
    static constexpr int kBadgeSize = 22;

    // --- palette: bright and warm; RGBA 0..1.
    static constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr glm::vec4 kInk{0.23f, 0.20f, 0.31f, 1.0f};        // text on light surfaces
    static constexpr glm::vec4 kInkSoft{0.45f, 0.42f, 0.52f, 1.0f};    // captions
    static constexpr glm::vec4 kInkShadow{0.05f, 0.04f, 0.12f,
                                          0.7f};  // drop shadow of light text, dark enough for grass
    static constexpr glm::vec4 kPanelBody{1.0f, 0.98f, 0.93f, 1.0f};   // cream card
    static constexpr glm::vec4 kPanelInset{0.96f, 0.91f, 0.82f, 1.0f}; // rows and wells on a card
    static constexpr glm::vec4 kRibbon{1.0f, 0.55f, 0.26f, 1.0f};      // title ribbon, tangerine
    static constexpr glm::vec4 kPrimary{0.33f, 0.78f, 0.29f, 1.0f};    // go: buy, claim, OK
    static constexpr glm::vec4 kSecondary{0.27f, 0.62f, 0.98f, 1.0f};  // other choices
    static constexpr glm::vec4 kVideo{0.98f, 0.70f, 0.13f, 1.0f};      // watch a video for more
    static constexpr glm::vec4 kDanger{0.95f, 0.30f, 0.33f, 1.0f};     // close, sell, markers
    static constexpr glm::vec4 kMuted{0.72f, 0.70f, 0.74f, 1.0f};      // cancel, off
    static constexpr glm::vec4 kChip{1.0f, 1.0f, 1.0f, 0.94f};         // currency chips on the HUD
    static constexpr glm::vec4 kTrack{0.20f, 0.18f, 0.28f, 0.28f};     // empty part of a bar
    static constexpr glm::vec4 kExpFill{0.56f, 0.45f, 1.0f, 1.0f};
    static constexpr glm::vec4 kSaleFill{1.0f, 0.55f, 0.26f, 1.0f};
    static constexpr glm::vec4 kPeopleFill{0.33f, 0.78f, 0.29f, 1.0f};
    static constexpr glm::vec4 kTaskFill{0.27f, 0.62f, 0.98f, 1.0f};
    static constexpr glm::vec4 kStreetBacking{0.10f, 0.09f, 0.20f, 0.55f};  // behind light text on the street
    static constexpr glm::vec4 kDim{0.08f, 0.06f, 0.16f, 0.55f};      // behind a pop-up
    static constexpr glm::vec4 kHudShade{0.10f, 0.12f, 0.26f, 0.45f}; // behind the HUD's top bar
    static constexpr glm::vec4 kIconButton{1.0f, 1.0f, 1.0f, 0.96f};  // round HUD buttons
    // Multiplies a button's colour while it is held down.
    static constexpr glm::vec4 kPressedTint{0.86f, 0.86f, 0.86f, 1.0f};
    // Scale of a button while it is held down, and the seconds it takes to get there and back.
    static constexpr float kPressedScale = 0.94f;
    static constexpr float kPressSeconds = 0.08f;

    // --- kit sprites (white, tinted); sliced ones keep their corners at native size.
    static constexpr const char* kPanel = "UI/Kit/panel";
    static constexpr const char* kButton = "UI/Kit/button";
    static constexpr const char* kPill = "UI/Kit/pill";
    static constexpr const char* kCircle = "UI/Kit/circle";
    static constexpr const char* kRing = "UI/Kit/ring";
    static constexpr const char* kShadow = "UI/Kit/shadow";
    static constexpr const char* kClose = "UI/Kit/close";
    static constexpr const char* kCheck = "UI/Kit/check";
    static constexpr const char* kLock = "UI/Kit/lock";
    static constexpr const char* kPlus = "UI/Kit/plus";
    static constexpr const char* kGradient = "UI/Kit/gradient";
    static constexpr const char* kRibbonSprite = "UI/Kit/ribbon";
    // The tutorial's highlight: a nine-sliced frame whose outer band is the screen's dim and whose
    // ring edges the hole; the target stays kGuideFrameClear units inside the frame's edge.
    static constexpr const char* kGuideFrame = "UI/Icon/guideFrame";
    static constexpr int kGuideFrameSide = 96;
    static constexpr int kGuideFrameBorder = 32;
    static constexpr float kGuideFrameDim = 8.0f;
    static constexpr float kGuideFrameClear = 14.0f;

    // Row of the SOUND table every kit button clicks with.
    static constexpr int kClickSound = 0;
};

}  // namespace wm
