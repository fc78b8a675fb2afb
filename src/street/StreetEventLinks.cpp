// StreetEventLinks: the street events' calls into the player state, screens, HUD, sound and host.
#include "street/StreetEventLinks.h"

namespace wm {

bool StreetEventLinks::SaleOpen() { return true; }
bool StreetEventLinks::BuyDouble() { return false; }
bool StreetEventLinks::BuyTimePackage() { return false; }
int StreetEventLinks::OpenLevel() { return 0; }

bool StreetEventLinks::AnyScreenOpen() { return false; }
void StreetEventLinks::OpenSaleGuide(Node* plot, std::function<void()> done) {
    (void)plot;
    (void)done;
}

void StreetEventLinks::SaleUpdate(float progress) { (void)progress; }
void StreetEventLinks::SaleText(float second) { (void)second; }
void StreetEventLinks::SaleEnd() {}
void StreetEventLinks::MorePeopleUpdate(float progress) { (void)progress; }
void StreetEventLinks::MorePeopleText(float second) { (void)second; }
void StreetEventLinks::MorePeopleEnd() {}
void StreetEventLinks::UpdateEraningText() {}
void StreetEventLinks::MoneyEffect() {}

void StreetEventLinks::PlaySuperMusic(Node* source) { (void)source; }
void StreetEventLinks::StopSuperMusic() {}
void StreetEventLinks::SendEvent(std::string_view action, std::string_view label) {
    (void)action;
    (void)label;
}

}  // namespace wm
