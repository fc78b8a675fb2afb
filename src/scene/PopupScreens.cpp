// PopupScreens: layouts of the pop-ups (the window draws them; headless they run the same).
#include "scene/PopupScreens.h"

#include <string>

#include "activities/ExitGame.h"
#include "activities/UIGiveDiamond.h"
#include "activities/UILoading.h"
#include "activities/UIMoney.h"
#include "activities/UIMoney2.h"
#include "activities/UIMoney3.h"
#include "activities/UINotEnough.h"
#include "activities/UIRequestNice.h"
#include "activities/UISaleTip.h"
#include "activities/UISetting.h"
#include "activities/UITimePackage.h"
#include "activities/UITip.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIRoot.h"

namespace wm {

namespace {

constexpr glm::vec4 kDim{0.0f, 0.0f, 0.0f, 0.5f};

Node* Panel(Node* parent, const std::string& name, glm::vec2 size, bool dim) {
    Node* n = parent->AddChild(name);
    if (dim) {
        // A full-screen back, so taps do not fall through to the street.
        RectTransform::Of(n)->SetLayout(glm::vec2(0.0f), glm::vec2(1.0f), glm::vec2(0.0f), glm::vec2(0.0f));
        n->AddComponent<Image>()->color = kDim;
        Node* box = n->AddChild("box");
        RectTransform::Of(box)->SetLayout(glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.0f), size);
        box->AddComponent<Image>()->color = glm::vec4(0.98f, 0.95f, 0.88f, 1.0f);
    } else {
        RectTransform::Of(n)->SetLayout(glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.0f), size);
    }
    n->SetActive(false);
    return n;
}

Text* Label(Node* parent, const std::string& name, glm::vec2 pos, int fontSize = 32) {
    Node* n = parent->AddChild(name);
    RectTransform::Of(n)->SetLayout(glm::vec2(0.5f), glm::vec2(0.5f), pos, glm::vec2(560.0f, 60.0f));
    auto* text = n->AddComponent<Text>();
    text->fontSize = fontSize;
    text->alignment = TextAnchor::MiddleCenter;
    text->color = glm::vec4(0.25f, 0.2f, 0.15f, 1.0f);
    return text;
}

Button* Btn(Node* parent, const std::string& name, glm::vec2 pos) {
    Node* n = parent->AddChild(name);
    RectTransform::Of(n)->SetLayout(glm::vec2(0.5f), glm::vec2(0.5f), pos, glm::vec2(220.0f, 84.0f));
    n->AddComponent<Image>()->color = glm::vec4(0.98f, 0.75f, 0.2f, 1.0f);
    return n->AddComponent<Button>();
}

void CloseButton(UIBase* screen, Node* box) {
    Ref<UIBase> target(screen);
    Btn(box, "btnClose", {0.0f, -220.0f})->onClick.AddListener([target] {
        if (target && UIRoot::Instance) UIRoot::Instance->Close(target.Get());
    });
}

template <class T> T* Notice(Node* rootNode, const std::string& name, bool dim) {
    Node* n = Panel(rootNode, name, {520.0f, 160.0f}, dim);
    auto* screen = n->AddComponent<T>();
    screen->textTip = Label(dim ? n->FindChild("box") : n, "textTip", {0.0f, 0.0f}, 36);
    return screen;
}

Button* Switch(Node* box, const std::string& name, glm::vec2 pos) {
    Button* b = Btn(box, name, pos);
    Node* off = b->node()->AddChild("off");
    RectTransform::Of(off)->SetLayout(glm::vec2(0.0f), glm::vec2(1.0f), glm::vec2(0.0f), glm::vec2(0.0f));
    off->AddComponent<Image>()->color = glm::vec4(0.3f, 0.3f, 0.3f, 0.7f);
    return b;
}

Slider* OnOff(Node* box, const std::string& name, glm::vec2 pos) {
    Node* n = box->AddChild(name);
    RectTransform::Of(n)->SetLayout(glm::vec2(0.5f), glm::vec2(0.5f), pos, glm::vec2(120.0f, 48.0f));
    auto* slider = n->AddComponent<Slider>();
    slider->SetWholeNumbers(true);
    return slider;
}

void BuildSetting(UIRoot& root, Node* rootNode) {
    Node* n = Panel(rootNode, "uiSetting", {640.0f, 900.0f}, true);
    Node* box = n->FindChild("box");
    auto* s = n->AddComponent<UISetting>();
    s->level = Label(box, "level", {0.0f, 380.0f});
    s->nextGetDiamond = Label(box, "nextGetDiamond", {0.0f, 320.0f});
    s->customerNum = Label(box, "customerNum", {0.0f, 260.0f});
    s->day = Label(box, "day", {0.0f, 200.0f});
    s->openLevelText = Label(box, "openLevelText", {-80.0f, 120.0f});
    s->openLevelSlider = OnOff(box, "openLevelSlider", {200.0f, 120.0f});
    s->openHPText = Label(box, "openHPText", {-80.0f, 50.0f});
    s->openHPSlider = OnOff(box, "openHPSlider", {200.0f, 50.0f});
    s->sound = Switch(box, "sound", {-130.0f, -40.0f});
    s->music = Switch(box, "music", {130.0f, -40.0f});
    Node* lang = box->AddChild("language");
    RectTransform::Of(lang)->SetLayout(glm::vec2(0.5f), glm::vec2(0.5f), {0.0f, -140.0f}, {360.0f, 70.0f});
    lang->AddComponent<Image>();
    s->language = lang->AddComponent<Dropdown>();
    s->language->captionText = Label(lang, "caption", {0.0f, 0.0f});
    s->guideOFF = box->AddChild("guideOFF");
    CloseButton(s, box);
    root.uiSetting = s;
}

void BuildNotEnough(UIRoot& root, Node* rootNode) {
    Node* n = Panel(rootNode, "uiNotEnough", {560.0f, 420.0f}, true);
    Node* box = n->FindChild("box");
    auto* s = n->AddComponent<UINotEnough>();
    s->textTip = Label(box, "textTip", {0.0f, 80.0f}, 36);
    s->buttonSure = Btn(box, "buttonSure", {-130.0f, -120.0f});
    s->buttonCancle = Btn(box, "buttonCancle", {130.0f, -120.0f});
    root.uiNotEnough = s;
}

void BuildRequestNice(UIRoot& root, Node* rootNode) {
    Node* n = Panel(rootNode, "uiRequestNice", {560.0f, 420.0f}, true);
    Node* box = n->FindChild("box");
    auto* s = n->AddComponent<UIRequestNice>();
    s->buttonGo = Btn(box, "buttonGo", {0.0f, -60.0f});
    CloseButton(s, box);
    root.uiRequestNice = s;
}

// The back-key hint sits low on the screen over everything.
void BuildExitGame(Node* rootNode) {
    Node* n = rootNode->AddChild("ExitGame");
    auto* exit = n->AddComponent<ExitGame>();
    Text* hint = Label(n, "Show", {0.0f, -420.0f}, 34);
    hint->color = glm::vec4(1.0f);
    exit->Show = hint;
}

}  // namespace

void PopupScreens::Build(UIRoot& root) {
    Node* rootNode = root.node();
    root.uiTip = Notice<UITip>(rootNode, "uiTip", false);
    root.uiMoney = Notice<UIMoney>(rootNode, "uiMoney", true);
    root.uiMoney->effect0 = root.uiMoney->node()->AddChild("effect0");
    root.uiMoney->effect1 = root.uiMoney->node()->AddChild("effect1");
    root.uiMoney2 = Notice<UIMoney2>(rootNode, "uiMoney2", true);
    root.uiMoney3 = Notice<UIMoney3>(rootNode, "uiMoney3", true);
    root.uiLoading = Panel(rootNode, "uiLoading", {0.0f, 0.0f}, true)->AddComponent<UILoading>();
    root.uiSaleTip = Panel(rootNode, "uiSaleTip", {560.0f, 300.0f}, true)->AddComponent<UISaleTip>();
    // Store screens the bridge grants through; their own layouts come with the store.
    root.uiGiveDiamond = Panel(rootNode, "uiGiveDiamond", {640.0f, 900.0f}, true)->AddComponent<UIGiveDiamond>();
    root.uiTimePackage = Panel(rootNode, "uiTimePackage", {640.0f, 900.0f}, true)->AddComponent<UITimePackage>();
    CloseButton(root.uiGiveDiamond.Get(), root.uiGiveDiamond->node()->FindChild("box"));
    CloseButton(root.uiTimePackage.Get(), root.uiTimePackage->node()->FindChild("box"));
    BuildSetting(root, rootNode);
    BuildNotEnough(root, rootNode);
    BuildRequestNice(root, rootNode);
    BuildExitGame(rootNode);
    // The tip is drawn above every other pop-up.
    root.uiTip->node()->SetAsLastSibling();
}

}  // namespace wm
