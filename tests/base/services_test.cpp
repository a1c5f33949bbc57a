// Constants, events, sounds, texts and alerts.
#include <gmock/gmock.h>

#include "base/etcetera.h"
#include "base/event_manager.h"
#include "base/script_localization.h"
#include "base/settings.h"
#include "base/sort_layer_scripts.h"
#include "base/util.h"
#include "engine/files.h"
#include "platform/localization.h"
#include "platform/preferences.h"
#include "scenes/sounds.h"
#include "sim/device.h"

namespace quillory {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Gives each test a device without a scene and a list of notes that callbacks write to, so that
// one comparison checks which callbacks ran, in what order and with what.
class Base : public testing::Test {
 protected:
  struct Owner : Component {};

  // The owner belongs to the scene that is open now and goes when that scene does.
  Ref<Owner> AddOwner() { return device.app().scene()->AddChild("Owner")->Add<Owner>(); }
  auto Noting(std::string who) {
    // Joins the name and each printed argument: Noting("b") called with 1 notes "b 1", and strings
    // keep their quotes. Without arguments only the name is noted.
    return [this, who](const auto&... what) { notes.push_back((who + ... + (" " + testing::PrintToString(what)))); };
  }

  // Declared before the device and so destroyed after it, which keeps the notes valid for
  // callbacks that the device still holds.
  std::vector<std::string> notes;
  sim::Device device{{.scene = ""}};
};

TEST_F(Base, OnEveryBoardSnakesLeadDownLaddersUpAndNoSquareHasBoth) {
  for (int board = 0; board < Constants::MAX_TYPE_OF_SL; ++board) {
    const auto& snakes = Constants::listDicSnakeHeadToTailIndex().at(board);
    const auto& ladders = Constants::listDicLadderHeadToTailIndex().at(board);
    // The list of heads and the map are separate tables; at() throws if a listed head has no entry
    // in the map.
    for (int head : Constants::listSnakeHeadTileIndex().at(board)) {
      EXPECT_LT(snakes.at(head), head);
      EXPECT_FALSE(ladders.contains(head));
    }
    for (int foot : Constants::listLadderHeadTileIndex().at(board)) EXPECT_GT(ladders.at(foot), foot);
    // The array has one end for each board, so a further board needs a further number here.
    EXPECT_EQ(snakes.at(99), (std::array{60, 78, 81}[board]));
  }
}

TEST_F(Base, LoadSceneChangesTheSceneInTheFrameAfterItsCaller) {
  device.app().DefineScene("Next", [](Node) {});
  const Ref<Owner> owner = AddOwner();
  owner->Invoke("Leave", 0, [&] { owner->StartRoutine(Constants::LoadScene(0, "Next")); });
  device.Frame();
  // The first frame runs Leave, which only starts the routine, so the owner must still be alive
  // here; the second frame changes the scene.
  EXPECT_TRUE(owner);
  device.Frame();
  EXPECT_EQ(device.SceneName(), "Next");
}

TEST_F(Base, ARaiseCallsThoseWhoListenedWhenItBeganInTheirOrder) {
  const Ref<Owner> a = AddOwner(), b = AddOwner();
  Event<int>& event = EventManager::OnDiceNumber();
  event.Add(a.get(), [&](int number) {
    // Takes effect from the next raise: during raise 1 both entries of b still run and the new one
    // of a does not. Remove drops a single entry, so raise 2 notes b once, then a.
    if (number == 1) event.Remove(b.get()), event.Add(a.get(), Noting("a"));
  });
  event.Add(b.get(), Noting("b"));
  event.Add(b.get(), Noting("b"));
  EventManager::RaiseOnDiceNumber(1);
  EventManager::RaiseOnDiceNumber(2);
  // Destroying the node ends the entry that b has left, without a call of Remove.
  b->node()->Destroy();
  device.Frame();
  EventManager::RaiseOnDiceNumber(3);
  EXPECT_THAT(notes, ElementsAre("b 1", "b 1", "b 2", "a 2", "a 3"));
}

TEST_F(Base, EffectsObeyTheirSwitch) {
  for (const bool on : {false, true}) {
    Settings::get().SetIsGameSoundFX(on);
    SharedSoundManager()->PlayAudio(SoundManager::CHEERUP_SOUND);
    Util::PlaySoundClipFromResource("Sounds/Audio/Roll_Dice");
  }
  // The pass with the switch off comes first and leaves no trace. A resource path is played by its
  // last part.
  EXPECT_THAT(device.audio().effects, ElementsAre("Cheer", "Roll_Dice"));
}

TEST_F(Base, MusicOutlivesItsSceneAndMovesOnEvenWhileOff) {
  device.app().scene()->Instantiate(MusicTemplate());
  Loop_BG_Sound_Manager::Find()->PlayAudio();
  device.OpenScene([](Node) {});
  EXPECT_EQ(device.audio().loop, "Loop_1");

  const auto music = Loop_BG_Sound_Manager::Find();
  Settings::get().SetIsGameMusic(false);
  music->StopAudio();
  // Makes no sound but still uses up Loop_2, so the next call plays Loop_3. The id is that of the
  // track to come, back at 0 after the third.
  music->PlayAudio();
  EXPECT_EQ(device.audio().loop, "");
  Settings::get().SetIsGameMusic(true);
  music->PlayAudio();
  EXPECT_EQ(music->iSoundTrackId, 0);
  EXPECT_EQ(device.audio().loop, "Loop_3");
}

TEST_F(Base, ASortLayerScriptLiftsEveryEffectOfItsKind) {
  const Node own = device.app().scene()->AddChild("Effect"), child = own->AddChild("Sparks");
  const Node line = own->AddChild("Line");
  own->Add<ParticleSystem>();
  child->Add<ParticleSystem>();
  line->Add<LineRenderer>();
  // The script also reaches the particle systems below its node, so the child gets 5 too. The line
  // takes 10 from its own script, where no order is set.
  own->Add<ParticleSortLayerScript>()->iSortingOrder = 5;
  line->Add<LineRendererSortLayerScript>();
  device.Frame();
  for (const auto& [node, depth] : {std::pair{own, 5}, {child, 5}, {line, 10}}) {
    EXPECT_EQ(node->layer(), Layer::Foreground);
    EXPECT_EQ(node->depth(), depth);
  }
}

TEST_F(Base, ATermIsTrimmedForLookupAndStandsForItselfWhenMissing) {
  WriteFileAtomically(device.folder() / "languages/de.json", R"({"language": "German", "order": 1,
      "rightToLeft": false, "terms": {"Ok": "Na\\ngut", "Blank": ""}})");
  device.app().Provide(std::make_shared<Localization>(device.folder() / "languages", Service<Preferences>()));
  // The JSON text holds a backslash and an n, which the lookup turns into a real line break.
  EXPECT_EQ(ScriptLocalization::Get(" Ok "), "Na\ngut");
  EXPECT_EQ(ScriptLocalization::Get(""), "");
  EXPECT_FALSE(device.HasLogged("TERM NOT FOUND"));
  // An empty translation counts as missing, and the term comes back with its spaces untrimmed.
  EXPECT_EQ(ScriptLocalization::GetTranslation(" Blank "), std::pair(std::string(" Blank "), false));
  EXPECT_TRUE(device.HasLogged("TERM NOT FOUND Blank "));
}

TEST_F(Base, OnlyAnEnabledLanguageCanBeChosenAndTheChoiceLasts) {
  const std::vector<std::string> all = Service<Localization>().EnabledLanguages();
  ScriptLocalization::EnableLanguagesInI2LocDataSources({all[0], all[2]});
  EXPECT_TRUE(Service<Localization>().SetCurrentLanguage(all[2]));
  // all[1] was left out of the enabled ones, so it is refused and the choice of all[2] stands.
  EXPECT_FALSE(Service<Localization>().SetCurrentLanguage(all[1]));
  device.Restart();
  EXPECT_EQ(Service<Localization>().current().name, all[2]);
}

TEST_F(Base, AnAlertAnswersItsOwnCallbackOnly) {
  const Ref<Owner> owner = AddOwner();
  Etcetera::ShowAlert("First", "", "Ok", "", *owner, Noting("first"));
  // Takes the place of the first alert, whose callback is never called.
  Etcetera::ShowAlert("Second", "", "Yes", "No", *owner, Noting("second"));
  device.Tap("Alert/NegativeButton");
  // Has no callback of its own; its tap must not reach the one left from the second alert.
  Etcetera::ShowAlert("Third", "", "Ok");
  device.Tap("Alert/PositiveButton");
  EXPECT_THAT(notes, ElementsAre("second \"No\""));
  EXPECT_FALSE(device.IsShown("Alert"));
}

TEST_F(Base, TheBackKeySaysNoWhereThereIsANoAndElseClosesTheAlertUnanswered) {
  const Ref<Owner> owner = AddOwner();
  Etcetera::ShowAlert("Two", "", "Yes", "No", *owner, Noting("two"));
  device.Press(Key::Back);
  EXPECT_FALSE(device.IsShown("Alert"));
  // There is no negative button here, so the back key closes the alert and notes nothing.
  Etcetera::ShowOkAlert("One", "", *owner, Noting("one"));
  device.Press(Key::Back);
  EXPECT_FALSE(device.IsShown("Alert"));
  EXPECT_THAT(notes, ElementsAre("two \"No\""));
}

TEST_F(Base, AnAlertOutlivesItsSceneButItsCallbackDoesNot) {
  Etcetera::ShowOkAlert("Title", "Message", *AddOwner(), Noting("ok"));
  // Opening another scene destroys the owner, so the tap below still finds the alert but no
  // callback is run.
  device.OpenScene([](Node) {});
  device.Tap("Alert/PositiveButton");
  EXPECT_THAT(notes, IsEmpty());
}

TEST_F(Base, AProgressDialogTimesOutOnlyIfItIsStillUp) {
  const Ref<Owner> owner = AddOwner();
  owner->StartRoutine(Etcetera::ShowProgressDialog("Title", "Message", 1, Noting("hidden in time")));
  Etcetera::HideProgressDialog();
  // Runs past the first dialog's limit of one second. It was hidden before that, so its callback
  // must stay silent.
  device.Run(2);
  owner->StartRoutine(Etcetera::ShowProgressDialog("Title", "Message", 1, Noting("timed out")));
  EXPECT_TRUE(device.IsShown("Progress"));
  device.Run(2);
  EXPECT_FALSE(device.IsShown("Progress"));
  EXPECT_THAT(notes, ElementsAre("timed out"));
}

}  // namespace
}  // namespace quillory
