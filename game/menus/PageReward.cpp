/*
 * Builds a level page's three reward boxes and draws their state. Build creates them once; SetUp
 * can then be called after any change of map, mode or progress, and derives everything from the
 * highest open level and the stored claim.
 */
#include "game/menus/PageReward.h"

#include "engine/core/Object.h"
#include "game/data/LevelData.h"
#include "game/economy/LevelRewardManager.h"
#include "game/economy/RewardArt.h"

namespace game {
namespace {

constexpr rf::Color kWrap = rf::Color::Rgb(0xe4572e);
constexpr rf::Color kOpenWrap = rf::Color::Rgb(0x9a6a3a);
constexpr rf::Color kLockedWrap = rf::Color::Rgb(0x5a6070);

}  // namespace

void LevelButtonReward::SetUp(bool complete, bool unlocked, int indexLevel, std::string key,
                              int indexLevelReward) {
  idLevel = indexLevel;
  idLevelReward = indexLevelReward;
  keyReward = std::move(key);
  bUnlocked = unlocked;
  // A passed box is claimed by the time the page shows it: LevelRewardManager opens it first.
  (void)complete;
  // The stored flag is true while the reward still waits, so a claimed box reads false.
  bRewarded = !LevelData::GetLevelReward(keyReward);
  if (!imgBox) return;
  imgBox->openness = bRewarded ? 0.35f : 0.0f;  // the lid ajar, kept inside the band
  // Locked is tested first and so wins over claimed.
  imgBox->tint = !unlocked ? kLockedWrap : bRewarded ? kOpenWrap : kWrap;
  imgBox->color.a = bRewarded ? 200 : 255;
}

PageReward* PageReward::Build(rf::Object* grid, const std::array<rf::Vec2, 3>& at, rf::Vec2 size) {
  rf::Object* root = grid->CreateChild("PageReward");
  auto* page = root->AddComponent<PageReward>();
  for (size_t i = 0; i < page->boxes.size(); ++i) {
    rf::Object* o = root->CreateChild("LevelButtonReward" + std::to_string(i + 1));
    o->SetLocalPosition(at[i]);
    auto* box = o->AddComponent<LevelButtonReward>();
    box->imgBox = o->AddComponent<GiftBox>();
    box->imgBox->size = size;
    box->imgBox->rays = false;
    page->boxes[i] = box;
  }
  return page;
}

void PageReward::SetUp(std::string_view idMap, MODE mode, int maxLevel) {
  for (size_t i = 0; i < boxes.size(); ++i) {
    int level = LevelRewardManager::indexLevels[i];
    if (!boxes[i]) continue;
    // With maxLevel 4 the box of level 4 is unlocked but not complete; with 5 it is both. With 0
    // the boxes are locked.
    boxes[i]->SetUp(level < maxLevel, level <= maxLevel, level,
                    LevelRewardManager::BoxKey(idMap, mode, level), static_cast<int>(i));
  }
}

}  // namespace game
