/*
 * Stores tutorial progress as profile flags and reports completions to analytics. Most setters go
 * through StoreTutorialFlag, which saves the flag and then, if it is set, calls ReportDone; the
 * start tutorial does the same with its value inverted.
 */
#include "game/data/TutorialData.h"

#include "engine/platform/Analytics.h"
#include "game/data/OnceKey.h"
#include "game/data/ProfileIO.h"

namespace game {
namespace {

// Sends the completion event of a tutorial the first time it is reported done; the once-key
// has the event's name.
void ReportDone(std::string_view event) {
  // The key is saved before the event is sent, so clearing a tutorial and completing it again
  // sends nothing more.
  if (OnceKey::Check(event)) rf::Analytics::Send(event);
}

void StoreTutorialFlag(std::string_view key, bool done, std::string_view event) {
  profile::WriteFlag(key, done);
  if (done) ReportDone(event);
}

}  // namespace

// With nothing stored this is true, so a new profile starts with the tutorial pending.
bool TutorialData::bStartTutorial() { return profile::ReadInt("bStartTutorial", 0) == 0; }
void TutorialData::SetbStartTutorial(bool value) {
  profile::WriteFlag("bStartTutorial", !value);
  if (!value) ReportDone("CompleteTutorial_Start");
}

bool TutorialData::bPowCompleted() { return profile::ReadFlag("bPowCompleted"); }
void TutorialData::SetbPowCompleted(bool value) {
  StoreTutorialFlag("bPowCompleted", value, "CompleteTutorial_Pow");
}

bool TutorialData::bCompleteFight() { return profile::ReadFlag("bCompleteFight"); }
void TutorialData::SetbCompleteFight(bool value) {
  StoreTutorialFlag("bCompleteFight", value, "CompleteTutorial_Fight");
}

// False only when the fight tutorial is done and the star flag is still unset, so the star
// tutorial does not show as pending before the fight one.
bool TutorialData::bCompleteStar() { return !bCompleteFight() || profile::ReadFlag("bCompleteStar"); }
void TutorialData::SetbCompleteStar(bool value) {
  StoreTutorialFlag("bCompleteStar", value, "CompleteTutorial_Star");
}

bool TutorialData::bCompleteUpgrade() { return profile::ReadFlag("bCompleteUpgrade"); }
void TutorialData::SetbCompleteUpgrade(bool value) {
  StoreTutorialFlag("bCompleteUpgrade", value, "CompleteTutorial_Upgrade");
}

// Constant, so a caller that waits for this step is never held up.
bool TutorialData::bCompleteBuyHero() { return true; }
void TutorialData::SetbCompleteBuyHero(bool) {}

bool TutorialData::bCompleteAchievement() { return profile::ReadFlag("bCompleteAchievement"); }
void TutorialData::SetbCompleteAchievement(bool value) {
  StoreTutorialFlag("bCompleteAchievement", value, "CompleteTutorial_Achievement");
}

bool TutorialData::bBuyHeroOnLose() { return profile::ReadFlag("bBuyHeroOnLose"); }
void TutorialData::SetbBuyHeroOnLose(bool value) {
  StoreTutorialFlag("bBuyHeroOnLose", value, "CompleteTutorial_BuyHeroOnLose");
}

}  // namespace game
