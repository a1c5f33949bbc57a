/*
 * Carries a board game from its set-up to its result. Once the cells are built and the seats
 * filled, the turns go round: StartTurn has the selected seat play, PlayerCallBack closes the
 * turn, and NextPlayerChaal picks the next unfinished seat or ends the game. `order_` holds
 * indexes into `Players`, so the two must change together. A removal can come at any point of a
 * turn, and `is_turn_open_` tells it whether it must pass the turn on itself.
 */
#include "board/board_game.h"

#include <numeric>

#include "app/google_ad_mob_controller.h"
#include "base/settings.h"
#include "base/util.h"
#include "engine/input.h"
#include "engine/tween.h"

namespace quillory {
namespace {

constexpr float kResultDelay = 3;
constexpr float kBannerHeight = 110;

template <class T>
bool Holds(const std::vector<T>& list, const T& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

void BoardGame::OnWake() { Settings::get().iWinnerPos = 0; }

void BoardGame::OnStart() {
  Settings::get().arrWinnerList.clear();
  pauseScreenScript->_CallBack = Bind(&BoardGame::RemodePlayer);
  OnTap(m_PauseButton, &BoardGame::PauseButtonOnTap);
}

void BoardGame::OnFrame() {
  if (KeyPressed(Key::Back)) OnBackKey();
}

void BoardGame::OnBackKey() {
  if (podiumScreen->IsShown()) return podiumScreen->HomeButtonTap();
  // Once the game is over the key can still close the pause screen, but not open it.
  pauseScreenScript->SetActive(!pauseScreenScript->IsShown() && !isGameOver);
}

void BoardGame::PauseButtonOnTap() {
  if (isGameOver) return;
  soundManager->PlayTap();
  pauseScreenScript->Show();
}

void BoardGame::FillEmptySeatList() {
  std::vector<std::string>& keys = Settings::get().arrOfPlayers;
  if (keys.empty())
    keys = {Constants::RedPlayer, Constants::BluePlayer, Constants::GreenPlayer, Constants::YellowPlayer};
}

void BoardGame::ShowLayout(bool against_computer) {
  m_AI_Board->SetActive(against_computer);
  for (const Ref<Seat>& seat : arrPlayers) seat->SetActive(!against_computer);
  for (const Ref<Seat>& seat : arrAiPlayers) seat->SetActive(against_computer);
}

void BoardGame::BuildTiles(std::span<const int> numbers) {
  // Rounds down to whole units, and the board is then sized to fit the cells: an area 700 wide
  // with 15 columns gives cells of 46 and a board of 690.
  const int width = static_cast<int>(MaxLudoBoardArea->size().x) / table->columns;
  table->cellSize = Vec2{1, 1} * static_cast<float>(width);
  LudoBoard->node()->SetSize(table->cellSize * static_cast<float>(table->columns));
  for (int number : numbers) {
    const Node cell = table->node()->Instantiate(prfb_ChessPiece);
    // TilesNumbered finds the cell by this name.
    cell->SetName(std::to_string(number));
    listTiles.push_back(cell->Get<BoardTile>());
    listTiles.back()->SetValues(number, width);
  }
  table->Reposition();
}

void BoardGame::BuildTiles(int count) {
  std::vector<int> numbers(count);
  std::iota(numbers.begin(), numbers.end(), 1);
  BuildTiles(numbers);
}

// Works only after BuildTiles has made these numbers. The route keeps the order given, whatever
// the cells' order on the board.
Route BoardGame::TilesNumbered(std::span<const int> numbers) const {
  Route route;
  for (int number : numbers) route.push_back(table->node()->Find(std::to_string(number))->Get<BoardTile>());
  return route;
}

void BoardGame::HideTilesBg() {
  for (const Ref<BoardTile>& tile : listTiles) tile->sprite->Hide();
}

void BoardGame::ShowBannerAds() {
  const auto ads = GoogleAdMobController::Instance();
  ads->HideBanners();
  Settings::get().IsAgainstOneComputer() ? ShowTopBanner() : ads->ShowBannerAdBottom();
}

void BoardGame::ShowTopBanner() {
  const auto ads = GoogleAdMobController::Instance();
  ads->ShowBannerAdTop();
  // The banner would cover the pause button.
  if (!ads->isAdFreeForEditor) m_PauseButton->SetPosition(m_PauseButton->position() - Vec2{0, kBannerHeight});
}

// The colour comes first because the route is chosen by it. A key that names no colour makes
// value() throw. In AI mode every seat is the computer's except the one whose key is
// PlayerNameInAiMode.
void BoardGame::SeatPlayer(const Ref<Seat>& seat, const std::string& key) {
  seat->color = SeatColorOfKey(key).value();
  seat->isAI = Settings::get().IsAiMode && key != Settings::get().PlayerNameInAiMode;
  seat->Init(RouteOf(seat->color));
  Players.push_back(seat);
}

void BoardGame::AI_InitPlayers() {
  Players.clear();
  // Seat i takes key i, so the list needs a key for each of these seats, or at() throws. The
  // shuffle afterwards changes only the order of turns, not which seat has which colour.
  for (size_t i = 0; i < arrAiPlayers.size(); ++i) SeatPlayer(arrAiPlayers[i], Settings::get().arrOfPlayers.at(i));
  Players = Util::Shuffle(Players);
}

void BoardGame::InitPlayers() {
  Players.clear();
  for (const Ref<Seat>& seat : arrPlayers) {
    const bool plays = Holds(Settings::get().arrOfPlayers, seat->name());
    seat->SetActive(plays);
    if (plays) SeatPlayer(seat, seat->name());
  }
}

// Call it after `Players` is filled, with an index inside that list.
void BoardGame::SelectFirstSeat(int index) {
  order_ = TurnOrder(index);
  SelectedPlayer = Players.at(index);
}

void BoardGame::StartTurn() {
  for (const Ref<Seat>& seat : Players) seat->DisablePlayer();
  // Set before the seat plays, so that even a callback made at once would find the turn open and
  // close it.
  is_turn_open_ = true;
  SelectedPlayer->PlayArrowAnim(iLastChaalNumber, Bind(&BoardGame::PlayerCallBack));
}

void BoardGame::PlayerCallBack(int lastChaalNumber) {
  iLastChaalNumber = lastChaalNumber;
  // Closed before the pass, so that removing this seat during a pause between turns does not pass
  // the turn a second time.
  is_turn_open_ = false;
  PassTurn();
}

bool BoardGame::IsDecided() const {
  return std::count_if(Players.begin(), Players.end(), [](const Ref<Seat>& seat) { return !seat->bIsFullFinish; }) <= 1;
}

void BoardGame::NextPlayerChaal() {
  if (isGameOver) return;
  if (IsDecided()) return EndGame();
  // After the check above at least two seats have still to finish, so there is one for the search
  // to stop at.
  order_.Advance(static_cast<int>(Players.size()), [&](int index) { return !Players[index]->bIsFullFinish; });
  SelectedPlayer = Players[order_.index()];
  StartTurn();
}

// Where a removal does not end the game, a decided game still takes removals until EndGame has
// run.
bool BoardGame::IsSettled() const { return isGameOver || (IsDecided() && EndsWhenARemovalDecides()); }

void BoardGame::RemodePlayer(const std::string& removeName) {
  if (IsSettled()) return;
  const auto seat =
      std::find_if(Players.begin(), Players.end(), [&](const auto& s) { return s->PlayerName == removeName; });
  // Passes a copy of the Ref: RemoveSeat erases from `Players`, and a reference into that list
  // would no longer mean this seat when RemovePlayer is called.
  if (seat != Players.end()) RemoveSeat(Ref<Seat>(*seat));
  // The pause screen fills its rows from this list, so the name must go from here as well.
  std::vector<std::string>& names = Settings::get().arrOfPlayerName;
  if (const auto name = std::find(names.begin(), names.end(), removeName); name != names.end()) names.erase(name);
}

void BoardGame::RemoveSeat(const Ref<Seat>& seat) {
  // Once the order is settled a removal changes nothing, even in the moments before the game is declared over.
  const auto position = std::find(Players.begin(), Players.end(), seat);
  if (IsSettled() || position == Players.end()) return;
  // The index has to be worked out before the erase, which invalidates `position`.
  const bool was_on_turn = order_.Remove(static_cast<int>(position - Players.begin()));
  Players.erase(position);
  // Between two turns a pass is on its way already.
  const bool must_pass = was_on_turn && std::exchange(is_turn_open_, false);
  seat->RemovePlayer();
  // Where this does not end the game, the last unfinished seat plays on if it has the turn. If the
  // removed seat had it, the pass below leads to NextPlayerChaal, which finds the game decided and
  // ends it.
  if (IsDecided() && EndsWhenARemovalDecides()) return EndGame();
  if (must_pass) PassTurn();
}

void BoardGame::EndGame() {
  // Only the first call gets past here, so the winner list is completed once and one podium
  // routine is started.
  if (std::exchange(isGameOver, true)) return;
  for (const Ref<Seat>& seat : Players) {
    // Both callers have checked IsDecided, so at most one seat is entered here.
    if (!seat->bIsFullFinish) seat->EnterWinnerList();
    seat->Retire();
  }
  StartRoutine(CallShowPodium());
}

Routine BoardGame::CallShowPodium() {
  co_await Seconds(kResultDelay);
  // The pause screen may have been open when the game ended, and would otherwise stay up along
  // with the podium.
  pauseScreenScript->Hide();
  ShowResult();
}

void BoardGame::ShowResult() {
  podiumScreen->Show();
  podiumScreen->UpdatePodiumRank(Settings::get().arrWinnerList);
}

// `objects` is taken by value because the routine runs on after the caller has returned. The
// objects pulse one after another, so three of them take about 0.3 seconds after the delay.
Routine BoardGame::CallToScale(float delay, std::vector<Node> objects) {
  constexpr float kPulseSeconds = 0.1f;
  constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
  co_await Seconds(delay);
  for (const Node& each : objects) {
    // Read before the tween changes it, so that the object gets its own colour back.
    const Color before = each->color();
    TweenScale(each, 1.2f, kPulseSeconds);
    TweenColor(each, kGrey, kPulseSeconds);
    co_await Seconds(kPulseSeconds);
    TweenScale(each, 1, 0);
    TweenColor(each, before, 0);
  }
}

}  // namespace quillory
