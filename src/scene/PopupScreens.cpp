// PopupScreens: layouts of the pop-ups, built from the UI kit (the window draws them; headless they
// run the same). Each screen is a dimmed full-screen node holding its card, "box".
#include "scene/PopupScreens.h"

#include <string>

#include "activities/ExitGame.h"
#include "activities/SaveWatch.h"
#include "activities/UILoading.h"
#include "activities/UIMoney3.h"
#include "activities/UIRequestNice.h"
#include "activities/UISaleTip.h"
#include "activities/UISaveNotice.h"
#include "activities/UISetting.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "locale/LabelLocal.h"
#include "locale/TextIds.h"
#include "player/MoneyType.h"
#include "scene/ui/UiKit.h"
#include "ui/UIMoney.h"
#include "ui/UIMoney2.h"
#include "ui/UINotEnough.h"
#include "ui/UIRoot.h"
#include "ui/UITip.h"

namespace wm {

namespace {

// The floating one-line tip: a dark pill over the street that lets taps through.
UITip* BuildTip(Node* rootNode) {
    Node* n = UiKit::Rect(rootNode, "uiTip", {0.0f, 260.0f}, {620.0f, 96.0f});
    auto* tip = n->AddComponent<UITip>();
    UiKit::Sliced(n, "bg", UiTheme::kPill, glm::vec2(0.0f), {620.0f, 96.0f}, {0.16f, 0.13f, 0.26f, 0.9f});
    tip->textTip = UiKit::Label(n, "textTip", TextStyle::Button, {0.0f, 0.0f}, {560.0f, 72.0f});
    n->SetActive(false);
    return tip;
}

// A reward notice: a big currency picture over the amount; `extras` get the two effects.
template <class T> T* BuildMoney(Node* rootNode, const std::string& name, int moneyType, UiKit::Panel* out = nullptr) {
    UiKit::Panel panel;
    T* screen = UiKit::MakePopupScreen<T>(rootNode, name, {520.0f, 420.0f}, kTextReward_247, false, &panel);
    // A soft halo behind the prize.
    UiKit::Picture(panel.node, "glow", UiTheme::kCircle, {0.0f, 30.0f}, {200.0f, 200.0f}, {1.0f, 0.86f, 0.35f, 0.35f});
    UiKit::Picture(panel.node, "icon", UiKit::CurrencyIcon(moneyType), {0.0f, 30.0f}, {150.0f, 150.0f});
    UiKit::Sliced(panel.node, "amountBg", UiTheme::kPill, {0.0f, -120.0f}, {300.0f, 72.0f}, UiTheme::kPanelInset);
    screen->textTip = UiKit::Label(panel.node, "textTip", TextStyle::Heading, {0.0f, -120.0f}, {260.0f, 60.0f});
    screen->textTip->fontSize = UiTheme::kTitleSize;
    if (out) *out = panel;
    return screen;
}

void BuildMoneyPopups(UIRoot& root, Node* rootNode) {
    UiKit::Panel panel;
    root.uiMoney = BuildMoney<UIMoney>(rootNode, "uiMoney", Gold, &panel);
    // The plain reward shines; the doubled one also wears a "x2" badge by the coin.
    root.uiMoney->effect0 = UiKit::Picture(panel.node, "effect0", UiTheme::kRing, {0.0f, 30.0f}, {220.0f, 220.0f},
                                           {1.0f, 0.86f, 0.35f, 0.8f})->node();
    Image* twice = UiKit::Sliced(panel.node, "effect1", UiTheme::kPill, {90.0f, 90.0f}, {104.0f, 60.0f}, UiTheme::kVideo);
    UiKit::Label(twice->node(), "x2", TextStyle::Button, {0.0f, 2.0f}, {90.0f, 48.0f})->SetText("x2");
    root.uiMoney->effect1 = twice->node();
    root.uiMoney2 = BuildMoney<UIMoney2>(rootNode, "uiMoney2", Diamond);
    root.uiMoney3 = BuildMoney<UIMoney3>(rootNode, "uiMoney3", Smile);
}

void BuildLoading(UIRoot& root, Node* rootNode) {
    UiKit::Panel panel;
    root.uiLoading = UiKit::MakePopupScreen<UILoading>(rootNode, "uiLoading", {380.0f, 220.0f}, -1, false, &panel);
    UiKit::Picture(panel.node, "ring", UiTheme::kRing, {0.0f, 30.0f}, {84.0f, 84.0f}, UiTheme::kSecondary);
    UiKit::Localized(panel.node, "text", kTextLoading, TextStyle::Heading, {0.0f, -56.0f}, {320.0f, 50.0f});
}

// A settings row: its name on the left, the state text and the switch on the right.
Slider* SwitchRow(Node* box, const std::string& name, int textId, float y, Ref<Text>& stateText) {
    UiKit::ListRow row = UiKit::MakeRow(box, name + "Row", {0.0f, y}, {560.0f, 100.0f}, {}, 210.0f);
    row.title->node()->AddComponent<LabelLocal>()->languageId = textId;
    RectTransform::Of(row.title->node())->SetLayout(UiTheme::kCentre, UiTheme::kCentre, {-110.0f, 0.0f}, {300.0f, 60.0f});
    row.subtitle->node()->SetActive(false);
    stateText = UiKit::Label(row.action, name + "Text", TextStyle::Caption, {-64.0f, 0.0f}, {76.0f, 40.0f});
    return UiKit::MakeSwitch(row.action, name + "Slider", {40.0f, 0.0f});
}

// A sound switch: a blue button that greys over, with a red cross at its left end, while its sound
// is off. The "off" mark is its first child, over the face and under the label.
Button* SoundButton(Node* box, const std::string& name, int textId, float x, float y) {
    const glm::vec2 size{264.0f, 96.0f};
    UiKit::KitButton b = UiKit::MakeButton(box, name, UiKit::ButtonSpec().At({x, y}).Size(size)
                                                          .Style(ButtonStyle::Secondary).Label(textId), {});
    // Clear of the cross at the left end, and as wide as the rest of the face allows (Thai's
    // "sound effects" is a long word).
    RectTransform::Of(b.label->node())->SetLayout(UiTheme::kCentre, UiTheme::kCentre, {12.0f, 6.0f}, {196.0f, 60.0f});
    Image* off = UiKit::Sliced(b.button->node(), "off", UiTheme::kButton, glm::vec2(0.0f), size, UiTheme::kMuted);
    off->node()->SetAsFirstSibling();
    Image* cross = UiKit::Picture(off->node(), "cross", UiTheme::kCircle, {-102.0f, 6.0f}, {44.0f, 44.0f}, UiTheme::kDanger);
    UiKit::Picture(cross->node(), "x", UiTheme::kClose, glm::vec2(0.0f), {24.0f, 24.0f});
    return b.button;
}

// The language list: a card of rows, one per language, each a full touch target high; eleven of
// them fill most of the screen, so the card opens centred on the screen rather than beside the
// drop-down. The language in use wears a green band and a tick.
RectTransform* LanguageList(Node* dropdown, int count) {
    constexpr float kItem = UiTheme::kMinTouch, kPad = 12.0f;
    Node* list = UiKit::Rect(dropdown, "Template", glm::vec2(0.0f), {380.0f, kItem * float(count) + 2.0f * kPad});
    list->AddComponent<Image>(UiTheme::kPanel)->type = Image::Type::Sliced;
    list->GetComponent<Image>()->color = UiTheme::kWhite;
    Node* item = UiKit::Rect(list, "Item", {0.0f, -kPad - kItem * 0.5f}, {356.0f, kItem}, UiTheme::kTop);
    item->AddComponent<Image>()->color = glm::vec4(0.0f);  // the whole row takes the tap
    UiKit::AddPressFeedback(item->AddComponent<Button>());
    UiKit::Sliced(item, "bg", UiTheme::kPill, glm::vec2(0.0f), {356.0f, kItem - 6.0f}, UiTheme::kPanelInset);
    Image* mark = UiKit::Sliced(item, "Item Checkmark", UiTheme::kPill, glm::vec2(0.0f), {356.0f, kItem - 6.0f},
                                UiTheme::kPrimary);
    UiKit::Picture(mark->node(), "tick", UiTheme::kCheck, {142.0f, 0.0f}, {44.0f, 44.0f});
    UiKit::Label(item, "label", TextStyle::Heading, glm::vec2(0.0f), {240.0f, 56.0f});
    list->SetActive(false);
    return RectTransform::Of(list);
}

void BuildSetting(UIRoot& root, Node* rootNode) {
    UiKit::Panel panel;
    auto* s = UiKit::MakePopupScreen<UISetting>(rootNode, "uiSetting", {640.0f, 954.0f}, kTextSettings, true, &panel);
    Node* box = panel.node;
    // The player's numbers in a well under the title.
    UiKit::Sliced(box, "stats", UiTheme::kPanel, {0.0f, 289.0f}, {560.0f, 236.0f}, UiTheme::kPanelInset);
    Ref<Text>* stats[] = {&s->level, &s->nextGetDiamond, &s->customerNum, &s->day};
    const char* names[] = {"level", "nextGetDiamond", "customerNum", "day"};
    for (int i = 0; i < 4; ++i) {
        Text* t = UiKit::Label(box, names[i], TextStyle::Heading, {0.0f, 370.0f - 54.0f * float(i)}, {500.0f, 48.0f});
        t->fontSize = UiTheme::kBodySize;
        t->alignment = TextAnchor::MiddleLeft;
        *stats[i] = t;
    }
    s->openLevelSlider = SwitchRow(box, "openLevel", kTextShowShopLevels, 107.0f, s->openLevelText);
    s->openHPSlider = SwitchRow(box, "openHP", kTextShowCustomerBars, -7.0f, s->openHPText);
    s->batterySaverSlider = SwitchRow(box, "batterySaver", kTextBatterySaver, -121.0f, s->batterySaverText);
    s->sound = SoundButton(box, "sound", kTextSound, -142.0f, -243.0f);
    s->music = SoundButton(box, "music", kTextMusic, 142.0f, -243.0f);
    // The language: its name and the drop-down that lists the eleven, each in its own name.
    // The drop-down sits on the row but is the card's own child ("box/language"), as scripts tap it.
    UiKit::ListRow row = UiKit::MakeRow(box, "languageRow", {0.0f, -365.0f}, {560.0f, 100.0f}, {}, 300.0f);
    row.title->node()->AddComponent<LabelLocal>()->languageId = kTextLanguage;
    RectTransform::Of(row.title->node())->SetLayout(UiTheme::kCentre, UiTheme::kCentre, {-150.0f, 0.0f}, {220.0f, 60.0f});
    row.subtitle->node()->SetActive(false);
    const glm::vec2 slot = RectTransform::Of(row.node)->anchoredPosition() + RectTransform::Of(row.action)->anchoredPosition();
    UiKit::KitButton lang = UiKit::MakeFace(box, "language", UiKit::ButtonSpec().At(slot).Size({300.0f, 88.0f})
                                                                 .Style(ButtonStyle::Secondary).Label(" "));
    Node* langNode = lang.face->node();
    s->language = langNode->AddComponent<Dropdown>();
    s->language->captionText = lang.label;
    UiKit::AddPressFeedback(s->language.Get());
    s->language->listTemplate = LanguageList(langNode, int(UISetting::kLanguageNames.size()));
    s->language->centreList = true;
    s->guideOFF = UiKit::Rect(box, "guideOFF", {0.0f, -437.0f}, {560.0f, 60.0f});
    s->guideOFF->SetActive(false);
    root.uiSetting = s;
}

void BuildNotEnough(UIRoot& root, Node* rootNode) {
    UiKit::Panel panel;
    auto* s = UiKit::MakePopupScreen<UINotEnough>(rootNode, "uiNotEnough", {580.0f, 520.0f}, kTextNotEnough, true, &panel);
    s->coins = {UiKit::CurrencyIcon(Gold), UiKit::CurrencyIcon(Smile), UiKit::CurrencyIcon(Diamond)};
    s->icon = UiKit::Picture(panel.node, "icon", s->coins[0], {0.0f, 110.0f}, {130.0f, 130.0f});
    s->textTip = UiKit::Label(panel.node, "textTip", TextStyle::Body, {0.0f, -10.0f}, {500.0f, 90.0f});
    s->textTip->fontSize = UiTheme::kHeadingSize;
    s->buttonCancle = UiKit::MakeButton(panel.node, "buttonCancle", UiKit::ButtonSpec().At({-136.0f, -170.0f})
                                                                        .Size({236.0f, 96.0f}).Style(ButtonStyle::Muted)
                                                                        .Label(kTextCancel), {}).button;
    s->buttonSure = UiKit::MakeButton(panel.node, "buttonSure", UiKit::ButtonSpec().At({136.0f, -170.0f})
                                                                    .Size({236.0f, 96.0f}).Label(kTextGoToStore), {}).button;
    root.uiNotEnough = s;
}

void BuildRequestNice(UIRoot& root, Node* rootNode) {
    UiKit::Panel panel;
    auto* s = UiKit::MakePopupScreen<UIRequestNice>(rootNode, "uiRequestNice", {560.0f, 460.0f}, kTextRateUs, true, &panel);
    UiKit::Picture(panel.node, "icon", "UI/Icon/smile", {0.0f, 60.0f}, {150.0f, 150.0f});
    s->buttonGo =
        UiKit::MakeButton(panel.node, "buttonGo", UiKit::ButtonSpec().At({0.0f, -140.0f}).Label(kTextOK), {}).button;
    root.uiRequestNice = s;
}

void BuildSaleTip(UIRoot& root, Node* rootNode) {
    UiKit::Panel panel;
    root.uiSaleTip = UiKit::MakePopupScreen<UISaleTip>(rootNode, "uiSaleTip", {560.0f, 420.0f}, kTextSale, true, &panel);
    UiKit::Picture(panel.node, "icon", "UI/Icon/sale", {0.0f, 50.0f}, {140.0f, 140.0f});
    UiKit::Localized(panel.node, "text", kTextDoubleIncomeFor2, TextStyle::Body, {0.0f, -110.0f}, {480.0f, 90.0f});
}

// The notice of a save that cannot be written: a red "!" over the explanation and the file's path.
// Its only control is OK (the back key and the round close button close it too).
void BuildSaveNotice(UIRoot& root, Node* rootNode) {
    UiKit::Panel panel;
    auto* s = UiKit::MakePopupScreen<UISaveNotice>(rootNode, "uiSaveNotice", {620.0f, 640.0f}, kTextProgressNotSaved,
                                                   true, &panel);
    Image* mark =
        UiKit::Picture(panel.node, "mark", UiTheme::kCircle, {0.0f, 170.0f}, {96.0f, 96.0f}, UiTheme::kDanger);
    Text* bang = UiKit::Label(mark->node(), "text", TextStyle::Button, {0.0f, 2.0f}, {60.0f, 80.0f});
    bang->fontSize = UiTheme::kTitleSize;
    bang->SetText("!");
    UiKit::Localized(panel.node, "text", kTextTheSaveFileCannot, TextStyle::Body, {0.0f, 10.0f}, {540.0f, 200.0f});
    s->textPath = UiKit::Label(panel.node, "textPath", TextStyle::Caption, {0.0f, -130.0f}, {540.0f, 56.0f});
    s->buttonOk =
        UiKit::MakeButton(panel.node, "buttonOk", UiKit::ButtonSpec().At({0.0f, -230.0f}).Label(kTextOK), {}).button;
    root.uiSaveNotice = s;
    rootNode->AddComponent<SaveWatch>();
}

// The back-key hint sits low on the screen over everything: white text on a dark pill, readable
// over bright grass, the night street and a cream card alike. It keeps between the HUD's two
// button columns (the trophy and the sale button stand beside it) and wraps to two lines.
void BuildExitGame(Node* rootNode) {
    Node* n = rootNode->AddChild("ExitGame");
    auto* exit = n->AddComponent<ExitGame>();
    constexpr glm::vec4 kHintBacking{0.10f, 0.09f, 0.18f, 0.86f};
    constexpr glm::vec2 kAt{0.0f, -430.0f};
    exit->backing = UiKit::Sliced(n, "backing", UiTheme::kPill, kAt, {430.0f, 104.0f}, kHintBacking);
    exit->Show = UiKit::Label(n, "Show", TextStyle::Light, kAt, {390.0f, 84.0f});
    exit->Show->fontSize = UiTheme::kBodySize;
    exit->Show->resizeTextMinSize = UiTheme::kCaptionSize;
    exit->Show->horizontalOverflow = Text::HorizontalWrapMode::Wrap;
    exit->Show->color = UiTheme::kWhite;
}

}  // namespace

void PopupScreens::Build(UIRoot& root) {
    Node* rootNode = root.node();
    root.uiTip = BuildTip(rootNode);
    BuildMoneyPopups(root, rootNode);
    BuildLoading(root, rootNode);
    BuildSaleTip(root, rootNode);
    BuildSetting(root, rootNode);
    BuildNotEnough(root, rootNode);
    BuildRequestNice(root, rootNode);
    BuildExitGame(rootNode);
    BuildSaveNotice(root, rootNode);
    // The save notice is drawn above the screens that open with it at start, the tip above all.
    root.uiSaveNotice->node()->SetAsLastSibling();
    root.uiTip->node()->SetAsLastSibling();
}

}  // namespace wm
