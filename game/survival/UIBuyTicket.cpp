/*
 * Lets the player pick a number of tickets and pay for them in gems. The buttons change count and
 * Refresh rewrites both labels from it; ClickBuy checks the wallet, then after a short delay hands
 * the tickets to callbackBuy, takes the gems and closes. Whoever opens the shop should set the
 * callback first through RegisterBuy, since without one the gems are still taken.
 */
#include "game/survival/UIBuyTicket.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "game/economy/CoinManager.h"
#include "game/shell/AnimatorPopUpScript.h"
#include "game/shell/PopUpKit.h"
#include "game/shell/TaskUtil.h"
#include "game/shell/UiKit.h"
#include "game/shell/UiSound.h"

namespace game {

void UIBuyTicket::Refresh() {
  if (textTicket) textTicket->text = std::to_string(count) + " x";
  // Widened before the multiplication, so a large count does not overflow in the label.
  if (textPrice) textPrice->text = TaskUtil::Convert(static_cast<long long>(count) * price);
}

void UIBuyTicket::Next() {
  ++count;
  Refresh();
}

void UIBuyTicket::Preview() {
  // The count stops at 1, so a purchase is never for zero tickets.
  if (count > 1) --count;
  Refresh();
}

void UIBuyTicket::ClickBuy() {
  CoinManager* wallet = CoinManager::Instance();
  int cost = count * price;
  // Short of gems the wallet reports the shortage.
  if (!wallet->CheckGem(cost)) return;
  // The count and cost are copied for the delayed step, so pressing plus or minus during the delay
  // cannot change what is handed over or charged.
  int bought = count;
  TaskUtil::Schedule(
      this,
      [this, bought, cost] {
        if (callbackBuy) callbackBuy(bought);
        CoinManager::Instance()->PurchaseGem(-cost, false);
        Hide();
      },
      kBuyDelay);
}

void UIBuyTicket::Show() {
  // Each opening starts again from one ticket, whatever was chosen before.
  count = 1;
  Refresh();
  UiSound::Play("UI_Popup_Open");
  if (animPop) animPop->show();
}

void UIBuyTicket::Hide() {
  if (animPop) animPop->hide();
}

UIBuyTicket* UIBuyTicket::Build(rf::Object* parent) {
  rf::Object* root = parent->CreateChild("UIBuyTicket");
  auto* shop = root->AddComponent<UIBuyTicket>();
  PopUpParts parts = ui::AddPopUp(*root, {640, 480});
  shop->animPop = parts.anim;
  rf::Object* c = parts.content;
  ui::AddLabel(c, "Title", "SURVIVAL TICKETS", {0, 170}, 50, ui::Palette::kGold, true, 600);
  ui::AddPressButton(c, "btnPreview", "-", {-190, 50}, {90, 90}, ui::Palette::kCalm,
                     [shop] { shop->Preview(); });
  // These starting texts match the defaults of count and price; Show rewrites them through
  // Refresh.
  shop->textTicket = ui::AddLabel(c, "textTicket", "1 x", {0, 50}, 56, ui::Palette::kText, true, 260);
  ui::AddPressButton(c, "btnNextTicket", "+", {190, 50}, {90, 90}, ui::Palette::kCalm,
                     [shop] { shop->Next(); });
  shop->textPrice = ui::AddLabel(c, "textPrice", "50", {0, -40}, 42, ui::Palette::kGem, true, 300);
  ui::AddPressButton(c, "btnCloseShop", "CLOSE", {-140, -160}, {220, 80}, ui::Palette::kCalm,
                     [shop] { shop->Hide(); });
  ui::AddPressButton(c, "btnBuy", "BUY", {140, -160}, {220, 80}, ui::Palette::kGem,
                     [shop] { shop->ClickBuy(); });
  root->SetActive(false);
  return shop;
}

}  // namespace game
