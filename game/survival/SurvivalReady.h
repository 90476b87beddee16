#pragma once
// The survival entry screen (scene "SurvivalReady", loaded over the menu): today's free
// entries, the membership's extra entries and the bought tickets; start spends one (tickets
// first, then free, then membership entries) and, past a recorded high turn of 10, offers the
// skip; with none left the ticket shop opens.
#include "engine/core/Component.h"

namespace rf {
class Label;
class Object;
}  // namespace rf

namespace game {

class UIBuyTicket;
class UISkipFight;

// Which entry a start spends, from the three counts; the counts after it.
struct EntryCounts {
  int countPlay = 0;
  int countPlayVip = 0;
  int countStatic = 0;
  int Total() const { return countPlay + countPlayVip + countStatic; }
  // Spends one entry in the order tickets, free, membership; false when none is left.
  bool Spend();
};

class SurvivalReady : public rf::Component {
 public:
  EntryCounts counts;
  rf::Label* textCount = nullptr;
  rf::Label* textCountVip = nullptr;
  UIBuyTicket* uiBuyTicket = nullptr;
  UISkipFight* uiSkipFight = nullptr;

  void ClickStart();
  void ClickBack();
  void ShowBuyTicket();
  void BuyTicket(int ticket);
  void BuyMore(int turn);
  bool CheckPlay() const { return counts.Total() > 0; }
  // Spends one entry and stores it.
  void PlayNow();
  void Refresh();

  static void Build(rf::Scene& scene);

 protected:
  void Start() override;

 private:
  bool starting_ = false;
};

}  // namespace game
