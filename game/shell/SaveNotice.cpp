/*
 * Create builds a hidden banner, and Update asks the profile store for a save problem on each
 * call, shows the banner once per run of failures and fades it out. told_ marks the current
 * failure as announced, while shownFor_ drives both the fade and the hiding. Only the banner
 * object is switched on and off; the root stays active, because Update has to keep running to
 * notice the next failure.
 */
#include "game/shell/SaveNotice.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/shell/UiKit.h"

namespace game {
namespace {

constexpr rf::Vec2 kBannerSize{960, 120};
constexpr rf::Vec2 kBannerPosition{0, -280};  // low in the middle, clear of the stick and buttons

}  // namespace

SaveNotice* SaveNotice::Create() {
  rf::Object* root = rf::SceneManager::Persistent().CreateObject(kObjectName);
  rf::SceneManager::DontDestroyOnLoad(root);
  auto* notice = root->AddComponent<SaveNotice>();
  rf::Image* panel = ui::AddPanel(root, "Banner", kBannerPosition, kBannerSize);
  panel->raycastTarget = false;  // a notice, not a wall: taps go through to the game
  notice->banner = panel->Owner();
  notice->txtTitle = ui::AddLabel(notice->banner, "Title", "Progress cannot be saved", {0, 26}, 38,
                                  ui::Palette::kGold, true, 900);
  notice->txtReason =
      ui::AddLabel(notice->banner, "Reason", "", {0, -28}, 27, ui::Palette::kText, false, 900);
  notice->banner->SetActive(false);
  return notice;
}

std::string SaveNotice::Message(const std::string& problem) {
  std::string reason = problem;
  // toupper is undefined for negative values other than EOF, so the char passes through unsigned
  // char first.
  if (!reason.empty()) reason[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(reason[0])));
  return reason + ". Play goes on; the game keeps trying.";
}

bool SaveNotice::Showing() const { return banner && banner->ActiveSelf(); }

void SaveNotice::SetAlpha(float alpha) {
  // The clamp matters because Update passes values far above 1 for most of the showing time; 0.5
  // becomes 127.
  auto value = static_cast<uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255);
  if (auto* image = banner->GetComponent<rf::Image>()) image->color = image->color.WithAlpha(value);
  txtTitle->color = txtTitle->color.WithAlpha(value);
  txtReason->color = txtReason->color.WithAlpha(value);
}

void SaveNotice::Update() {
  if (!banner) return;
  std::string problem = rf::Prefs::Current().SaveProblem();
  if (problem.empty()) {
    told_ = false;  // saving works again; a later failure is news
  } else if (!told_) {
    // Stays set until the problem clears, so a changed problem text during the same failure is not
    // announced.
    told_ = true;
    txtReason->text = Message(problem);
    shownFor_ = 0;
    SetAlpha(1);
    banner->SetActive(true);
  }
  if (!Showing()) return;
  shownFor_ += rf::Time::UnscaledDeltaTime();
  // Opaque for the first 5.5 s, then falling to 0: at 5.75 s it is (6 - 5.75) / 0.5 = 0.5.
  SetAlpha((kShowSeconds - shownFor_) / kFadeSeconds);
  if (shownFor_ >= kShowSeconds) banner->SetActive(false);
}

}  // namespace game
