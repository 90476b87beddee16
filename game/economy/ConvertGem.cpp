/*
 * Sells gold for gems and builds the page that does it. The template builder fills the parallel
 * pack arrays and creates one button per pack. Awake then writes the amounts onto those buttons
 * and ties each click to ClickGetCoin, which checks the gems and moves both currencies in one
 * transaction. Awake reads the arrays once, so they must be filled before it runs.
 */
#include "game/economy/ConvertGem.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/economy/CoinManager.h"
#include "game/economy/EconomyTemplates.h"
#include "game/economy/RewardVideo.h"
#include "game/shell/AnimatorPopUpScript.h"
#include "game/shell/PopUpKit.h"
#include "game/shell/RewardIcon.h"
#include "game/shell/UiKit.h"

namespace game {
namespace {

// A pack without a child of this name, or whose child has no Label, is left as it is.
void SetLabel(rf::Object* pack, const char* name, const std::string& text) {
  rf::Object* found = pack->FindDescendant(name);
  if (auto* label = found ? found->GetComponent<rf::Label>() : nullptr) label->text = text;
}

}  // namespace

void ConvertGem::Awake() {
  size_t count = btns.size();
  // A mismatch is only logged here; the loop below still sets up the packs that have all their
  // data.
  if (coinsGet.size() != count || prices.size() != count) {
    rf::Log::Error("ConvertGem: " + std::to_string(count) + " buttons, " + std::to_string(coinsGet.size()) +
                   " gold amounts and " + std::to_string(prices.size()) +
                   " prices; only complete packs are offered");
  }
  for (size_t i = 0; i < count; ++i) {
    rf::Button* button = btns[i];
    if (!button) continue;
    // With three buttons but two prices, the third button is hidden and gets no click listener.
    if (i >= coinsGet.size() || i >= prices.size()) {
      button->Owner()->SetActive(false);
      continue;
    }
    SetLabel(button->Owner(), "textCoin", CoinManager::Convert(coinsGet[i]));
    // The cast drops the fraction just as ClickGetCoin does, so a price of 10.9 is shown as 10 and
    // charged as 10.
    SetLabel(button->Owner(), "textPrice", CoinManager::Convert(static_cast<long long>(prices[i])));
    // The index is captured by value, so each listener keeps its own pack number after the loop
    // has moved on.
    int index = static_cast<int>(i);
    button->onClick.AddListener([this, index] { ClickGetCoin(index); });
  }
}

void ConvertGem::ClickGetCoin(int index) {
  if (index < 0 || index >= static_cast<int>(coinsGet.size()) || index >= static_cast<int>(prices.size()))
    return;
  idRequest = index;
  CoinManager* wallet = CoinManager::Instance();
  if (!wallet) return;
  int price = static_cast<int>(prices[static_cast<size_t>(index)]);
  if (!wallet->CheckGem(price)) return;
  // The price and what it buys reach the profile together, or neither does.
  rf::PrefsTransaction purchase;
  // The purchase object above must stay in scope for both wallet calls, which is what joins them
  // into one change.
  wallet->PurchaseCoin(coinsGet[static_cast<size_t>(index)]);
  wallet->PurchaseGem(-price, false);
}

// "UI/UIGoldShop": the exchange page as a pop-up of its own.
void RegisterGoldShop() {
  rf::Templates::Register(ConvertGem::kTemplatePath, [](rf::Object& root) {
    PopUpParts parts = ui::AddPopUp(root, {900, 680});
    ui::AddLabel(parts.content, "Title", "Gold for gems", {0, 270}, 50, ui::Palette::kGold, true, 800);
    auto* page = parts.content->AddComponent<ConvertGem>();
    page->coinsGet = {1000, 5500, 12000};
    page->prices = {10, 50, 100};
    for (size_t i = 0; i < page->coinsGet.size(); ++i) {
      // The three packs stand at x = -280, 0 and 280.
      float x = -280.0f + 280.0f * static_cast<float>(i);
      // No click handler is passed, because Awake attaches it; the labels added below start empty
      // for the same reason.
      rf::Button* button = ui::AddPressButton(parts.content, "btnPack" + std::to_string(i + 1), "", {x, 0},
                                              {240, 240}, ui::Palette::kCalm, nullptr);
      rf::Object* pack = button->Owner();
      rf::Object* coinIcon = pack->CreateChild("IconGold");
      coinIcon->SetLocalPosition({0, 55});
      auto* icon = coinIcon->AddComponent<RewardIcon>();
      icon->kind = TypeReward::Gold;
      icon->size = {70, 70};
      icon->raycastTarget = false;
      // Awake finds this label and "textPrice" by name, so renaming either here alone would leave
      // it blank.
      ui::AddLabel(pack, "textCoin", "", {0, -10}, 36, ui::Palette::kGold, true, 220);
      rf::Object* gemIcon = pack->CreateChild("IconGem");
      gemIcon->SetLocalPosition({-40, -75});
      auto* gem = gemIcon->AddComponent<RewardIcon>();
      gem->kind = TypeReward::Gem;
      gem->size = {36, 36};
      gem->raycastTarget = false;
      ui::AddLabel(pack, "textPrice", "", {20, -75}, 30, ui::Palette::kGem, true, 120);
      page->btns.push_back(button);
    }
    // The close handler outlives this builder, so it captures the animator pointer and not the
    // local `parts`.
    AnimatorPopUpScript* anim = parts.anim;
    // Free gold and gems for a video, a few times a day.
    RewardVideo::Build(parts.content, "btnVideoGold", {-140, -188}, TypeReward::Gold, VideoType::GoldShop,
                       500);
    RewardVideo::Build(parts.content, "btnVideoGem", {140, -188}, TypeReward::Gem, VideoType::None, 10);
    ui::AddPressButton(parts.content, "btnExitShop", "Close", {0, -285}, {240, 64}, ui::Palette::kAction,
                       [anim] { anim->hideII(); });
  });
}

}  // namespace game
