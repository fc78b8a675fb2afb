// LandScreens: buying a plot, unlocking a second-currency plot, and selling a shop.
#include "scene/ScreenParts.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "player/MoneyType.h"
#include "ui/UILandLocked.h"
#include "ui/UISell.h"
#include "ui/UIUnlock.h"

namespace wm::screens {

// The buy button of a plot: its label over a white chip with the price, so the price (red when
// short) reads on the button; the tutorial's land step points at the chip.
void BuildLandLock(UIRoot& root) {
    // Screen fills this card, which the title and the close button then need, so it has to run
    // before them.
    UiKit::Panel card;
    auto* s = Screen<UILandLocked>(root, "uiLandLock", {0.0f, 0.0f}, {600.0f, 780.0f}, card);
    Node* n = s->node();
    UiKit::AddTitle(card, kTextBuyLand);
    UiKit::Sliced(n, "modelWell", UiTheme::kPanel, {0.0f, 150.0f}, {460.0f, 260.0f}, UiTheme::kPanelInset);
    // Model holder, well and lock share the centre (0, 150); they are added well first and lock
    // last, which keeps the lock on top.
    s->gameobjectModel = UiKit::Rect(n, "gameobjectModel", {0.0f, 150.0f}, {300.0f, 240.0f});
    LockBadge(n, "lockPicture", {0.0f, 150.0f}, 150.0f);
    s->textDescript = UiKit::Label(n, "textDescript", TextStyle::Body, {0.0f, -60.0f}, {500.0f, 100.0f});
    const glm::vec2 buySize{400.0f, 160.0f};
    UiKit::KitButton buy = PriceButton(n, "btnBuy", UiKit::ButtonSpec().At({0.0f, -250.0f}).Size(buySize)
                                                        .Label(kTextUnlockLand),
                                       Call(s, &UILandLocked::Buy));
    // Child of the button, so its place counts from the button's centre: it covers -56 to 4 of a
    // face that runs from -80 to 80, which leaves the upper half to the label.
    Image* chip = UiKit::Sliced(buy.button->node(), "priceChip", UiTheme::kPill, {0.0f, -26.0f}, {300.0f, 60.0f},
                                UiTheme::kChip);
    PriceRow price = AddPriceRow(chip->node(), "icon", "textBuy", Gold, {0.0f, 0.0f}, 240.0f, 48.0f, TextStyle::Amount);
    // The price row starts with the gold icon; these three, together with the icon field, let the
    // screen show a price in another currency.
    s->coins = {UiKit::CurrencyIcon(Gold), UiKit::CurrencyIcon(Smile), UiKit::CurrencyIcon(Diamond)};
    s->icon = price.icon;
    s->textBuy = price.amount;
    s->btnBuy = buy.button;
    CloseOnCard(n, card, UiKit::Closes(s));
    // ModelLinks reaches the screen through this field and calls its UpdateColor whenever a
    // diamond change is saved; while the field is null that call is skipped.
    root.uiLandLock = s;
}

// Builds the unlock card much like the plot purchase above, but with no model or description, and
// with the three currency icons in separate fields instead of a list. The button runs
// UIUnlock::BtnUnlock.
void BuildUnlock(UIRoot& root) {
    UiKit::Panel card;
    auto* s = Screen<UIUnlock>(root, "uiUnlock", {0.0f, 0.0f}, {560.0f, 620.0f}, card);
    Node* n = s->node();
    UiKit::AddTitle(card, kTextLandForSale);
    LockBadge(n, "lockPicture", {0.0f, 90.0f}, 170.0f);
    s->gold = UiKit::CurrencyIcon(Gold);
    s->smile = UiKit::CurrencyIcon(Smile);
    s->diamond = UiKit::CurrencyIcon(Diamond);
    const glm::vec2 size{380.0f, 150.0f};
    UiKit::KitButton b = PriceButton(n, "btnUnlock", UiKit::ButtonSpec().At({0.0f, -160.0f}).Size(size).Label(kTextUnlockLand),
                                     Call(s, &UIUnlock::BtnUnlock));
    // The price turns white or red with what the player has: a dark chip keeps both readable.
    Image* chip = UiKit::Sliced(b.button->node(), "priceChip", UiTheme::kPill, {0.0f, -24.0f}, {280.0f, 58.0f},
                                {0.16f, 0.13f, 0.26f, 0.85f});
    // Gold is only the icon the row is built with; icon and amount are both kept in fields, so the
    // screen can change them together for the plot at hand.
    PriceRow price = AddPriceRow(chip->node(), "coinType", "need", Gold, {0.0f, 0.0f}, 220.0f, 46.0f, TextStyle::Button);
    s->coinType = price.icon;
    s->need = price.amount;
    CloseOnCard(n, card, UiKit::Closes(s));
    root.uiUnlock = s;
}

// Builds the sale card with two ways to sell: btnSell runs UISell::Sell and btnWatch runs
// UISell::WatchSell. Only the video button carries an amount of its own.
void BuildSell(UIRoot& root) {
    UiKit::Panel card;
    auto* s = Screen<UISell>(root, "uiSell", {0.0f, 0.0f}, {620.0f, 900.0f}, card);
    Node* n = s->node();
    // The title is a field and not a fixed text id as on the other two cards, because it differs
    // from shop to shop.
    s->textName = FieldTitle(n, card, "textName");
    UiKit::Sliced(n, "modelWell", UiTheme::kPanel, {0.0f, 190.0f}, {480.0f, 320.0f}, UiTheme::kPanelInset);
    s->hourseIma = UiKit::Picture(n, "hourseIma", "", {0.0f, 190.0f}, {300.0f, 240.0f});
    // Keeps a picture of another shape from being stretched to the 300 x 240 box.
    s->hourseIma->preserveAspect = true;
    // Same centre and size as the picture above, so a model placed here takes the picture's spot;
    // move the two together, along with the well.
    s->modelParent = UiKit::Rect(n, "modelParent", {0.0f, 190.0f}, {300.0f, 240.0f});
    s->textDescript = UiKit::Label(n, "textDescript", TextStyle::Body, {0.0f, -60.0f}, {520.0f, 110.0f});
    // Shared by both buttons: at -140 and 140 a width of 250 spans -265 to -15 and 15 to 265, a
    // gap of 30 between them.
    const glm::vec2 size{250.0f, 150.0f};
    UiKit::MakeButton(n, "btnSell", UiKit::ButtonSpec().Style(ButtonStyle::Danger).At({-140.0f, -280.0f}).Size(size)
                                        .Label(kTextSell),
                      Call(s, &UISell::Sell));
    // The video sale pays three times as much; its amount rides on the button.
    UiKit::KitButton watch = PriceButton(n, "btnWatch", UiKit::ButtonSpec().Style(ButtonStyle::Video)
                                                            .At({140.0f, -280.0f}).Size(size).Label(kTextWatchVideo),
                                         Call(s, &UISell::WatchSell));
    // Just the amount is kept, since the currency stays gold here.
    s->textDouble = AddPriceRow(watch.button->node(), "icon", "textDouble", Gold, {0.0f, -22.0f}, 180.0f, 44.0f,
                                TextStyle::Button)
                        .amount;
    CloseOnCard(n, card, UiKit::Closes(s));
    root.uiSell = s;
}

}  // namespace wm::screens
