#pragma once
// Which tutorials are done. Completing one sends its analytics event, once per installation.
namespace game {

class TutorialData {
 public:
  // True while the first-fight tutorial is still to be played ("bStartTutorial" is stored
  // inverted: 0 pending, 1 done). Setting it false sends "CompleteTutorial_Start".
  static bool bStartTutorial();
  static void SetbStartTutorial(bool value);
  static bool bPowCompleted();
  static void SetbPowCompleted(bool value);
  static bool bCompleteFight();
  static void SetbCompleteFight(bool value);
  // True whenever the fight tutorial is not done; otherwise the stored flag.
  static bool bCompleteStar();
  static void SetbCompleteStar(bool value);
  static bool bCompleteUpgrade();
  static void SetbCompleteUpgrade(bool value);
  // Has no key: always true; setting it does nothing.
  static bool bCompleteBuyHero();
  static void SetbCompleteBuyHero(bool value);
  static bool bCompleteAchievement();
  static void SetbCompleteAchievement(bool value);
  // The hint to buy a hero after a defeat was taken.
  static bool bBuyHeroOnLose();
  static void SetbBuyHeroOnLose(bool value);
};

}  // namespace game
