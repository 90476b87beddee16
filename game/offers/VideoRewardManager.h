#pragma once
// The video ladder (the additive scene "Video"): five rewards a day, each unlocked by watching
// one rewarded video, strictly in order. A rung's amount grows with the player level from its
// minimum at level 0 to its maximum at level 100. A video skipped or unavailable pays nothing
// and leaves the rung where it was. The day roll of the game clock starts the ladder over.
#include <array>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "game/data/Enums.h"

namespace rf {
class Button;
class Label;
class Object;
}  // namespace rf

namespace game {

class AnimatorPopUpScript;

struct LadderRung {
  TypeReward typeReward = TypeReward::Gold;
  int max = 0;
  int min = 0;
};

class VideoRewardManager : public rf::Component {
 public:
  static constexpr const char* kSceneName = "Video";
  static constexpr const char* kRungPrefix = "btnVideoRung";  // btnVideoRung1 ... 5
  static constexpr const char* kExitButton = "btnExitVideo";
  static constexpr float kGrantDelay = 0.25f;  // real seconds
  // The five rungs, cheapest first: what each pays and its range over the player levels.
  static const std::array<LadderRung, 5> kLadder;

  static VideoRewardManager* Instance() { return instance.Get(); }

  int countVideo = 0;
  std::map<int, std::pair<int, int>> listReward;  // index -> (max, min)
  // The ladder's refresh after a rung was taken; one at a time, a later one replaces it.
  rf::Signal<int> UpdateStatus;

  // trunc((max - min) / 100 x level + min) at the stored player level.
  int GetValueReward(int index) const;
  static int ValueAtLevel(int max, int min, int level);
  bool Done(int indexVideo) const { return indexVideo < countVideo; }
  bool Availaible(int indexVideo) const { return indexVideo == countVideo; }
  // A rung's video was watched: counts it, then refreshes the rungs.
  void OnCompleteVideo(int indexVideo);
  void RegisterUpdateStatus(std::function<void(int)> cb) {
    UpdateStatus.ConnectReplacing(std::move(cb)).Release();
  }
  // RegisterUpdateStatus until the returned connection goes (the form components use).
  [[nodiscard]] rf::Connection ListenStatus(std::function<void(int)> cb) {
    return UpdateStatus.ConnectReplacing(std::move(cb));
  }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static inline rf::Ref<VideoRewardManager> instance;
};

// One rung of the ladder: its reward, its video button, and the marks of a rung taken today
// or not yet reachable.
class UIVideoReward : public rf::Component {
 public:
  int indexReward = 0;
  TypeReward typeReward = TypeReward::Gold;
  int valueReward = 0;
  bool bDone = false;
  rf::Button* btnVideo = nullptr;
  rf::Label* textValue = nullptr;
  rf::Object* rectDone = nullptr;
  rf::Object* rectUnavailailbe = nullptr;
  rf::Object* anim = nullptr;  // the attention glow of the rung to watch next
  std::function<void(const std::string&)> say;
  rf::Ref<VideoRewardManager> videoManager;  // the panel's manager, wired by the scene

  void SetUp(int index);
  void CheckAvailaible();
  void ClickButton();

 protected:
  void Start() override;
  void Update() override;

 private:
  void Grant();
  bool waiting_ = false;
  float pulse_ = 0;
};

// The panel's opening and closing.
class VideoCantro : public rf::Component {
 public:
  AnimatorPopUpScript* UIVideo = nullptr;
  rf::Label* textStatus = nullptr;
  std::vector<UIVideoReward*> uiReward;      // the rungs in order
  rf::Ref<VideoRewardManager> videoManager;  // the panel's manager, wired by the scene

  void HideVideoReward();
  void Say(const std::string& text);

 protected:
  void Start() override;

 private:
  bool leaving_ = false;
  rf::Connection status_;
};

// Builds the "Video" scene and registers it.
void RegisterVideoScene();

}  // namespace game
