#pragma once
// Stamina: the value every campaign battle spends, the regeneration countdown (5 stamina per
// interval of the membership rank, up to its maximum), the catch-up on intervals that passed
// while the game was closed, and the full refill on the first start of a calendar day. Feeds
// one stamina label (listener 0, the "85/100" text) and one countdown clock (listener 1,
// "04:32"). Process-wide: created on first use, kept across scene loads.
#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Ref.h"

namespace game {

class StaminaManager : public rf::Component {
 public:
  static constexpr const char* kObjectName = "StaminaManager";
  static constexpr const char* kStartTimeKey = "Stamina_StartTime";
  // Stamina of one regeneration step.
  static constexpr int kStep = 5;

  static StaminaManager* Instance();
  static bool HasInstance() { return static_cast<bool>(instance); }
  static void ResetStatics() { instance.Reset(); }

  using Listener = std::function<void(const std::any&)>;

  int currentStamina = 0;
  std::map<int, Listener> listener;
  // Seconds: start of the interval (time of day), its length, what was left of it when the
  // countdown was last configured.
  double _startTime = 0;
  double _endTime = 0;
  double _remainingTime = 0;
  float _value = 0;  // fraction of the interval still to run
  bool bFreeze = true;
  bool bSameDay = true;
  bool bFullStamina = false;
  bool _timerComplete = true;

  // Spends `price` for a battle; false (and the not-enough pop-up) when stamina is short.
  bool Play(int price);
  bool CheckPlay(int price);
  // Adds `value` with no upper limit.
  void BuyStamina(int value);
  // "85/100".
  std::string Info() const;
  // The first listener of an ID holds it; Remove drops every listener.
  void Register(int ID, Listener callback);
  void Remove();
  // Register until the returned connection goes (the form components use); an empty
  // connection when the ID already has its listener. When the last listener goes the
  // manager stops reporting, as after Remove.
  [[nodiscard]] rf::Connection Listen(int ID, Listener callback);
  // Grants `count` regeneration steps (clamped at the maximum) and restarts the interval.
  void UpdateStamina(int count);
  // The membership rank changed: refill to the new maximum and restart the interval.
  void UpdateMemberShip();
  // "mm:ss" of a duration in milliseconds; hours are not shown.
  static std::string GetRemainingTime(double ms);

  void configTimerSettings(float minutes);

  // The membership values of the stored rank.
  static int MaxStamina();
  static float TimeResetStamina();
  // A "Stamina_StartTime" text read as seconds since midnight; nullopt when it is not a time
  // of day ("9:5:3").
  static std::optional<double> ParseTimeOfDay(std::string_view text);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  static double NowSeconds();
  void StoreStartTimeNow();
  // The interval of `minutes` that began at `startSeconds` (seconds since midnight).
  void StartTimer(float minutes, double startSeconds);
  void Call(int ID, const std::any& value);
  rf::Routine Refill();

  rf::RoutineHandle refill_;
  // Which registration holds each ID, so a connection removes only its own.
  std::map<int, int> listenerSerial_;
  int lastSerial_ = 0;
  static inline rf::Ref<StaminaManager> instance;
};

inline const rf::ProcessReset resetStaminaManager{&StaminaManager::ResetStatics};

}  // namespace game
