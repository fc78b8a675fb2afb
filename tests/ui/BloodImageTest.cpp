// The health bar picture: cropped to the slider two levels up as the fill changes size.
#include <gtest/gtest.h>

#include "UIWorld.h"
#include "engine/ui/Slider.h"
#include "ui/BloodImage.h"

namespace wm::test {
namespace {

// Checks that a bar picture under a slider crops its texture to the slider's value, and that one
// without a slider shows the whole texture. The constructor builds the node tree and links it to
// the slider, so a test sets a value, steps a frame and reads the crop.
struct BloodImageTest : UIWorldTest {
    Slider* slider = nullptr;
    BloodImage* bar = nullptr;

    // Slider > Fill Area > Fill, the usual health-bar layout.
    BloodImageTest() {
        Node* s = canvas->node()->AddChild("HP");
        RectTransform::Of(s)->SetSizeDelta({100, 10});
        slider = s->AddComponent<Slider>();
        Node* area = s->AddChild("Fill Area");
        RectTransform::Of(area)->SetLayout({0, 0}, {1, 1}, {0, 0}, {0, 0});
        Node* fill = area->AddChild("Fill");
        RectTransform::Of(fill);
        bar = fill->AddComponent<BloodImage>();
        // SetValue acts on the Fill through this link; the bar is cropped as that node changes
        // size.
        slider->fillRect = fill->GetComponent<RectTransform>();
    }
};

TEST_F(BloodImageTest, ShowsTheLeftPartOfItsTextureInProportion) {
    for (float value : {1.0f, 0.3f, 0.75f, 0.0f}) {
        SCOPED_TRACE(value);
        slider->SetValue(value);
        Frames(1);
        // At 0.3 the crop is 0.3 wide and still full height.
        EXPECT_EQ(bar->uvRect(), (Rect{0.0f, 0.0f, value, 1.0f}));
    }
    EXPECT_EQ(bar->_BloodSlider.Get(), slider) << "found on first use and kept";
}

TEST_F(BloodImageTest, ABarOutsideASliderKeepsItsWholeTexture) {
    Node* loose = canvas->node()->AddChild("loose");
    auto* image = loose->AddComponent<BloodImage>();
    RectTransform::Of(loose)->SetSizeDelta({40, 8});
    Frames(1);
    EXPECT_FALSE(image->_BloodSlider);
    EXPECT_EQ(image->uvRect(), (Rect{0.0f, 0.0f, 1.0f, 1.0f}));
}

}  // namespace
}  // namespace wm::test
