// Every registry of the game hands out a scoped connection that a listener keeps as a member:
// once the listener's object is destroyed it is never called again, and what it held (a
// wallet's one listener per kind, a replaced single callback) is free for the next one.
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <ostream>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Signal.h"
#include "game/boot/GameSetup.h"
#include "game/economy/CoinManager.h"
#include "game/economy/EconomyLinks.h"
#include "game/economy/PlayerLevelManager.h"
#include "game/economy/StaminaManager.h"
#include "game/fighter/PropertisContact.h"
#include "game/menus/StartGame.h"
#include "game/offers/VideoRewardManager.h"
#include "game/shell/EventDispatcher.h"
#include "tests/support/FreshGameTest.h"

namespace game {
namespace {

// A listener that connects in Awake (given what to connect to) and counts its calls.
class Probe : public rf::Component {
 public:
  std::function<rf::Connection(Probe&)> connect;
  int calls = 0;
  rf::Connection connection;

 protected:
  void Awake() override {
    if (connect) connection = connect(*this);
  }
};

class ListenerLifetimeTest : public testsupport::FreshGameTest {
 protected:
  // A live probe and one whose object is destroyed again; the registry then fires.
  void MakeProbes(std::function<rf::Connection(Probe&)> connect) {
    live = Make("Live", connect);
    Probe* doomed = Make("Doomed", connect);
    rf::Object::DestroyImmediate(doomed->Owner());
  }
  Probe* Make(const char* name, std::function<rf::Connection(Probe&)> connect) {
    rf::Object* object = rf::SceneManager::ActiveScene()->CreateObject(name);
    object->SetActive(false);
    auto* probe = object->AddComponent<Probe>();
    probe->connect = std::move(connect);
    object->SetActive(true);  // wakes it: Awake connects
    return probe;
  }
  Probe* live = nullptr;
};

TEST_F(ListenerLifetimeTest, BusDoesNotCallADestroyedListener) {
  int doomedCalls = 0;
  live = Make("Live", [](Probe& p) {
    return EventDispatcher::Listen(EventID::OpenDoor, [&p](const EventParam&) { ++p.calls; });
  });
  Probe* doomed = Make("Doomed", [&doomedCalls](Probe&) {
    return EventDispatcher::Listen(EventID::OpenDoor, [&doomedCalls](const EventParam&) { ++doomedCalls; });
  });
  rf::Object::DestroyImmediate(doomed->Owner());
  EventDispatcher::Post(EventID::OpenDoor);
  EXPECT_EQ(live->calls, 1);
  EXPECT_EQ(doomedCalls, 0);
}

TEST_F(ListenerLifetimeTest, SignalOfAnotherObjectDoesNotCallADestroyedListener) {
  rf::Signal<float> changed;
  int doomedCalls = 0;
  live = Make("Live", [&changed](Probe& p) { return changed.Connect([&p](float) { ++p.calls; }); });
  Probe* doomed =
      Make("Doomed", [&](Probe&) { return changed.Connect([&doomedCalls](float) { ++doomedCalls; }); });
  rf::Object::DestroyImmediate(doomed->Owner());
  changed.Invoke(0.5f);
  EXPECT_EQ(live->calls, 1);
  EXPECT_EQ(doomedCalls, 0);
  EXPECT_EQ(changed.ListenerCount(), 1);
}

TEST_F(ListenerLifetimeTest, WalletFreesTheKindOfADestroyedBalanceListener) {
  RegisterGame();  // the purchase shows on the manager's toasts
  CoinManager* wallet = CoinManager::Instance();
  ASSERT_NE(wallet, nullptr);
  int doomedCalls = 0;
  Probe* doomed = Make("Doomed", [&](Probe&) {
    return wallet->ListenBalance(TypePurchase::Coin, [&doomedCalls](const std::any&) { ++doomedCalls; });
  });
  ASSERT_TRUE(doomed->connection.Connected());
  rf::Object::DestroyImmediate(doomed->Owner());
  // The kind is free again: the next counter gets it, the destroyed one hears nothing.
  live = Make("Live", [wallet](Probe& p) {
    return wallet->ListenBalance(TypePurchase::Coin, [&p](const std::any&) { ++p.calls; });
  });
  EXPECT_TRUE(live->connection.Connected());
  wallet->PurchaseCoin(10);
  EXPECT_EQ(live->calls, 1);
  EXPECT_EQ(doomedCalls, 0);
}

TEST_F(ListenerLifetimeTest, ItemSwitchboardDoesNotCallADestroyedFighterPart) {
  rf::Object* board = rf::SceneManager::ActiveScene()->CreateObject("Contact");
  auto* contact = board->AddComponent<PropertisContact>();
  ASSERT_EQ(PropertisContact::Instance(), contact);
  MakeProbes([contact](Probe& p) { return contact->RegisterUpATK([&p](float) { ++p.calls; }); });
  EXPECT_EQ(contact->_UpATK.ListenerCount(), 1);
  contact->UpATK();
  EXPECT_EQ(live->calls, 1);
  // A single callback: a later registration replaces an earlier one, and the replaced holder's
  // destruction leaves the replacement in place.
  int replacedCalls = 0;
  Probe* replaced =
      Make("Replaced", [&](Probe&) { return contact->RegisterBoosterHp([&] { ++replacedCalls; }); });
  Probe* holder =
      Make("Holder", [contact](Probe& p) { return contact->RegisterBoosterHp([&p] { ++p.calls; }); });
  rf::Object::DestroyImmediate(replaced->Owner());
  contact->BoosterHp();
  EXPECT_EQ(holder->calls, 1);
  EXPECT_EQ(replacedCalls, 0);
  rf::Object::DestroyImmediate(holder->Owner());
  contact->BoosterHp();
  EXPECT_EQ(contact->_UpBoosterHp.ListenerCount(), 0);
  EXPECT_EQ(contact->_UpATK.ListenerCount(), 1);
}

TEST_F(ListenerLifetimeTest, EconomyLinkOfADestroyedScreenIsNotInstalled) {
  MakeProbes([](Probe& p) { return EconomyLinks::openShop.Connect([&p](ShopPage) { ++p.calls; }); });
  EXPECT_EQ(EconomyLinks::openShop.ListenerCount(), 1);
  EconomyLinks::openShop.Invoke(ShopPage::Gold);
  EXPECT_EQ(live->calls, 1);
  rf::Object::DestroyImmediate(live->Owner());
  EXPECT_FALSE(EconomyLinks::Installed(EconomyLinks::openShop));
  EconomyLinks::openShop.Invoke(ShopPage::Stamina);  // no screen: skipped
}

// The scene-wide registries of the table below.
struct Screens {
  StartGame* start = nullptr;
  VideoRewardManager* video = nullptr;
};

// The registries that hold one callback at a time: the stamina manager's label and clock (the
// first listener of an ID holds it), the player level's badge, the name screen's name and
// avatar callbacks and the video ladder's refresh (a later registration replaces an earlier one).
struct SingleHolderCase {
  const char* name;
  bool laterReplaces;
  // Registers a callback that counts into `calls`, on one of `screens` where the registry is
  // scene-wide.
  std::function<rf::Connection(Screens& screens, int& calls)> connect;
  std::function<void(Screens& screens)> fire;
};

void PrintTo(const SingleHolderCase& c, std::ostream* os) { *os << c.name; }

class SingleHolderLifetimeTest : public ListenerLifetimeTest,
                                 public ::testing::WithParamInterface<SingleHolderCase> {
 protected:
  void SetUp() override {
    ListenerLifetimeTest::SetUp();
    RegisterGame();  // the stamina manager's changes show on the manager's toasts
    rf::Scene* scene = rf::SceneManager::ActiveScene();
    screens.start = scene->CreateObject("NameScreen")->AddComponent<StartGame>();
    screens.video = scene->CreateObject("VideoLadder")->AddComponent<VideoRewardManager>();
  }
  // A probe holding the case's registration, counting into calls[name].
  Probe* Holder(const char* name) {
    const SingleHolderCase& c = GetParam();
    int& counter = calls[name];
    return Make(name, [&c, this, &counter](Probe&) { return c.connect(screens, counter); });
  }
  Screens screens;
  std::map<std::string, int> calls;
};

// A holder that is replaced or refused may go without taking the current holder's callback
// with it; once the current holder goes too, nothing is called and the next one holds again.
TEST_P(SingleHolderLifetimeTest, ADestroyedHolderIsNeverCalledAndTakesNoOtherCallbackWithIt) {
  const SingleHolderCase& c = GetParam();
  Probe* first = Holder("first");
  Probe* second = Holder("second");
  Probe* current = c.laterReplaces ? second : first;
  Probe* other = c.laterReplaces ? first : second;
  const char* currentName = c.laterReplaces ? "second" : "first";
  auto heard = [this] { return calls["first"] + calls["second"]; };
  c.fire(screens);  // one holder at a time
  EXPECT_EQ(calls[currentName], 1);
  EXPECT_EQ(heard(), 1);

  rf::Object::DestroyImmediate(other->Owner());
  c.fire(screens);
  EXPECT_EQ(calls[currentName], 2);
  EXPECT_EQ(heard(), 2);

  rf::Object::DestroyImmediate(current->Owner());
  c.fire(screens);
  EXPECT_EQ(heard(), 2);

  Holder("next");
  c.fire(screens);
  EXPECT_EQ(calls["next"], 1);
  EXPECT_EQ(heard(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Registries, SingleHolderLifetimeTest,
    ::testing::Values(
        SingleHolderCase{"StaminaLabel", false,
                         [](Screens&, int& calls) {
                           return StaminaManager::Instance()->Listen(0,
                                                                     [&calls](const std::any&) { ++calls; });
                         },
                         [](Screens&) { StaminaManager::Instance()->BuyStamina(1); }},
        SingleHolderCase{"PlayerLevelBadge", true,
                         [](Screens&, int& calls) {
                           return PlayerLevelManager::Instance()->Listen(
                               [&calls](const std::any&) { ++calls; }, [](float) {});
                         },
                         [](Screens&) { PlayerLevelManager::Instance()->UpdateExp(0); }},
        SingleHolderCase{"PlayerName", true,
                         [](Screens& s, int& calls) {
                           return s.start->ListenName([&calls](const std::string&) { ++calls; });
                         },
                         [](Screens& s) { s.start->UpdateName("Kim"); }},
        SingleHolderCase{"PlayerAvatar", true,
                         [](Screens& s, int& calls) { return s.start->ListenAvatar([&calls] { ++calls; }); },
                         [](Screens& s) { s.start->UpdateAvatar(); }},
        SingleHolderCase{
            "VideoLadderRefresh", true,
            [](Screens& s, int& calls) { return s.video->ListenStatus([&calls](int) { ++calls; }); },
            [](Screens& s) { s.video->UpdateStatus.Invoke(1); }}),
    [](const ::testing::TestParamInfo<SingleHolderCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
