/*
 * Makes the players for effects and music, each with one audio source and its list of clips.
 * Effects come from a single object under the stage's lasting node, while music is handed out as a
 * template for others to instantiate.
 */
#include "scenes/sounds.h"

#include "engine/app.h"
#include "engine/stage.h"

namespace quillory {
namespace {

// Serves both to make the object and to find it again, so the two cannot drift apart.
constexpr const char* kSoundManagerName = "SoundManager";

void BuildSoundManager(const Node& node) {
  Ref<SoundManager> sounds = node->Add<SoundManager>();
  sounds->sourceList = {node->Add<AudioSource>()};
  sounds->clipList = {"Sounds/Ui/Tap", "Sounds/Ui/Correct", "Sounds/Ui/Incorrect", "Sounds/Ui/Winning",
                      "Sounds/Ui/Cheer"};
}

void BuildMusic(const Node& node) {
  Ref<Loop_BG_Sound_Manager> music = node->Add<Loop_BG_Sound_Manager>();
  music->sourceList = {node->Add<AudioSource>()};
  music->clipList = {"Sounds/Music/Loop_3", "Sounds/Music/Loop_1", "Sounds/Music/Loop_2"};
}

}  // namespace

Ref<SoundManager> SharedSoundManager() {
  const Node lasting = App::Current().stage().lasting();
  const Node found = lasting->Find(kSoundManagerName);
  // Builds the object only if the search finds none, so later callers get the same one.
  return (found ? found : lasting->Instantiate({kSoundManagerName, BuildSoundManager}))->Get<SoundManager>();
}

Template MusicTemplate() { return {Loop_BG_Sound_Manager::kObjectName, BuildMusic}; }

}  // namespace quillory
