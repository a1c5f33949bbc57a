/*
 * Keeps settings in three places. Lasting ones go straight to LocalStorage::Instance() on each
 * call, the game modes and board choices are members of the shared State<Settings>, and the facts
 * of an online game sit in OnlineSession, handed out by reference. retrieveSettings gives the
 * music, sound and auto-play switches their first values, which their getters do not supply
 * themselves, so it belongs before them.
 */
#include "base/settings.h"

#include "base/local_storage.h"
#include "engine/app.h"
#include "engine/text.h"

namespace quillory {
namespace {

// Part of the stored keys, so its spelling has to stay: with another one, texture ids already
// stored would no longer be found.
constexpr const char* kAvatarKeySuffix = "AvtarId";

// Kept in memory only. Each run starts offline, with no bet and no players.
struct OnlineSession {
  bool is_online = false;
  Settings::PlayerObjects players;
  bool players_changed = false;
  int player_index = 0;
  int bet = 0;
  int players_at_start = 0;
  bool is_disconnected = false;
  bool is_testing = false;
};

LocalStorage& Store() { return LocalStorage::Instance(); }

}  // namespace

Settings& Settings::get() { return State<Settings>(); }

void Settings::retrieveSettings() {
  for (const char* key : {Constants::IS_GAME_MUSIC, Constants::IS_GAME_SOUND_FX, Constants::AUTO_PLAY_MODE}) {
    // A missing switch is stored as on, while a stored one keeps its value: no key gives true, a
    // stored 0 gives false again. Calling this repeatedly therefore never undoes the player's
    // choice. The order of the test matters, since GetBool is reached only for a key that exists.
    Store().SetBool(key, !Store().HasKey(key) || Store().GetBool(key));
  }
}

bool Settings::isGameMusic() const { return Store().GetBool(Constants::IS_GAME_MUSIC); }
void Settings::SetIsGameMusic(bool on) { Store().SetBool(Constants::IS_GAME_MUSIC, on); }
bool Settings::isGameSoundFX() const { return Store().GetBool(Constants::IS_GAME_SOUND_FX); }
void Settings::SetIsGameSoundFX(bool on) { Store().SetBool(Constants::IS_GAME_SOUND_FX, on); }
bool Settings::bAutoPlay() const { return Store().GetBool(Constants::AUTO_PLAY_MODE); }
void Settings::SetAutoPlay(bool on) { Store().SetBool(Constants::AUTO_PLAY_MODE, on); }
bool Settings::isLanguageSelected() const { return Store().GetBool(Constants::IS_LANG_SELECTED); }
void Settings::SetIsLanguageSelected(bool selected) { Store().SetBool(Constants::IS_LANG_SELECTED, selected); }
void Settings::SetIsDebugOn(bool on) { Store().SetBool(Constants::isDebugOn, on); }

std::string Settings::CurrentLanguage() const {
  // The first read stores this default, so from then on the key exists and counts as the chosen
  // language.
  return Store().GetOrStoreString(Constants::CURRENT_LANG, "English (United States)");
}

void Settings::SetCurrentLanguage(const std::string& language) { Store().SetString(Constants::CURRENT_LANG, language); }

// A name is one plain line of a length that can be typed, also one that an older version stored or that was written
// into the file by hand.
std::string Settings::PlayerNameOf(SeatColor color) const {
  // The key and the default both come from the colour's entry in kSeatColorInfo, so the blue seat
  // is called "Blue" until it is renamed. PlainName works on the result only and leaves the stored
  // text as it is.
  return PlainName(Store().GetOrStoreString(InfoOf(color).key, InfoOf(color).title));
}

void Settings::SetPlayerNameOf(SeatColor color, const std::string& name) {
  // Stored under the seat and not the person, so whoever next plays that colour finds the name
  // again.
  Store().SetString(InfoOf(color).key, PlainName(name));
}

// Gives -1 when no id was stored for this avatar, and stores nothing in that case, so asking
// leaves no key behind. For "Blue" the key is "BlueAvtarId".
int Settings::GetTextureId(const std::string& avatarName) const {
  const std::string key = avatarName + kAvatarKeySuffix;
  return Store().HasKey(key) ? Store().GetInt(key) : -1;
}

void Settings::SetTextureId(const std::string& avatarName, int AvtarIndex) {
  Store().SetInt(avatarName + kAvatarKeySuffix, AvtarIndex);
}

// From here to the difficulty level the getters read the store directly: they write no default,
// and what a missing key yields is up to the store.
bool Settings::isGotThreeStars() const { return Store().GetBool(Constants::IS_GOT_ALL_STARS); }
void Settings::SetIsGotThreeStars(bool got) { Store().SetBool(Constants::IS_GOT_ALL_STARS, got); }
int Settings::iActiveReadLetter() const { return Store().GetInt(Constants::NUM_ACTIVE_READ_LETTER); }
void Settings::SetActiveReadLetter(int letter) { Store().SetInt(Constants::NUM_ACTIVE_READ_LETTER, letter); }
int Settings::iActiveWriteLetter() const { return Store().GetInt(Constants::NUM_ACTIVE_WRITE_LETTER); }
void Settings::SetActiveWriteLetter(int letter) { Store().SetInt(Constants::NUM_ACTIVE_WRITE_LETTER, letter); }
int Settings::iActiveSpellLetter() const { return Store().GetInt(Constants::NUM_ACTIVE_SPELL_LETTER); }
void Settings::SetActiveSpellLetter(int letter) { Store().SetInt(Constants::NUM_ACTIVE_SPELL_LETTER, letter); }
int Settings::iCardPerPlayer() const { return Store().GetInt(Constants::NUM_OF_CARD_PER_PLAYER); }
void Settings::SetCardPerPlayer(int count) { Store().SetInt(Constants::NUM_OF_CARD_PER_PLAYER, count); }
int Settings::iNoUserPlayed() const { return Store().GetInt(Constants::NUM_OF_USER_PLAYED); }
void Settings::SetNoUserPlayed(int count) { Store().SetInt(Constants::NUM_OF_USER_PLAYED, count); }
int Settings::iDiffiCutltyLevel() const { return Store().GetInt(Constants::DIFFICULTY_LEVEL); }
void Settings::SetDiffiCutltyLevel(int level) { Store().SetInt(Constants::DIFFICULTY_LEVEL, level); }

void Settings::ClearGameModes() {
  // Clears all five flags, so a caller can then set just the mode it wants. The online flag is not
  // among them; it lives in OnlineSession and has to be reset through isOnLineMode().
  IsAiMode = IsPipquestMode = IsClassicMode = Is_FastForwardMode = IS_SuperFastMode = false;
}

void Settings::AdvanceSnakesBoard() {
  AdvanceSnakesBackground();
  // The background and the board type move on together. The remainder keeps the index below
  // MAX_TYPE_OF_SL, so the last type is followed by 0.
  iTypeOFSLIndex = (iTypeOFSLIndex + 1) % Constants::MAX_TYPE_OF_SL;
}

// These accessors return references into the one OnlineSession, so callers read and assign through
// the same call, and a change is seen everywhere at once.
bool& Settings::isOnLineMode() { return State<OnlineSession>().is_online; }
Settings::PlayerObjects& Settings::dicPhotonPlayers() { return State<OnlineSession>().players; }
// A plain flag: changing dicPhotonPlayers() does not set it, and reading it does not clear it.
bool& Settings::isUpdatePhotonPlayerList() { return State<OnlineSession>().players_changed; }
int& Settings::PlayerIndex() { return State<OnlineSession>().player_index; }
int& Settings::PlayerBetAmounts() { return State<OnlineSession>().bet; }
// Holds players_at_start, which is 0 until someone assigns it; it does not follow the size of
// dicPhotonPlayers().
int& Settings::MaxOnLinePlayers() { return State<OnlineSession>().players_at_start; }
bool& Settings::isDisconnet() { return State<OnlineSession>().is_disconnected; }
bool& Settings::isForTestingMode() { return State<OnlineSession>().is_testing; }

}  // namespace quillory
