#pragma once
// The menu's screens that other screens of the menu call: wired by the menu scene once all of
// them are built, so no screen looks another up when it is tapped. A handle that is missing
// (a screen built outside the menu scene) is one error line naming who asked and a debug
// assertion.
#include "engine/core/Ref.h"
#include "game/shell/RequireService.h"

namespace game {

class ChampionsSelect;
class MainPanel;
class MenuManager;
class StartGame;

struct MenuLinks {
  rf::Ref<MainPanel> panel;
  rf::Ref<ChampionsSelect> heroes;
  rf::Ref<MenuManager> menu;
  rf::Ref<StartGame> start;

  MainPanel* Panel(const char* who) const { return RequireService(panel.Get(), who, "MainPanel"); }
  ChampionsSelect* Heroes(const char* who) const {
    return RequireService(heroes.Get(), who, "ChampionsSelect");
  }
  MenuManager* Menu(const char* who) const { return RequireService(menu.Get(), who, "MenuManager"); }
  StartGame* Start(const char* who) const { return RequireService(start.Get(), who, "StartGame"); }
};

}  // namespace game
