/*
 * Builds the two rules pages from tables of topics, turning each entry into a card with a picture,
 * a heading and a text. One function fills both kinds of page through their base class RulesPage,
 * and the order of a table is the order of its cards. The sound manager is taken from the menu,
 * which must have it by then.
 */
#include "scenes/rules_pages.h"

#include <span>

#include "base/captions.h"
#include "menus/main_menu_script.h"
#include "scenes/menu_pieces.h"
#include "scenes/rules_pictures.h"

namespace quillory {
namespace {

struct Topic {
  const char* name;  // Its terms are "rules.NAME.title" and "rules.NAME.text".
  SeatColor accent;
  void (*draw)(const Node& picture);
};

using enum SeatColor;

constexpr Topic kMainTopics[] = {
    {"goal", Red, DrawGoal},       {"start", Blue, DrawStart},    {"move", Green, DrawMove},
    {"capture", Red, DrawCapture}, {"safe", Blue, DrawSafety},    {"extra", Green, DrawExtraRoll},
    {"finish", Red, DrawFinish},   {"snakes", Green, DrawSnakes}, {"online", Blue, DrawOnline},
    {"friends", Red, DrawFriends},
};

constexpr Topic kPipquestTopics[] = {
    {"dots", Blue, DrawDots},          {"chain", Green, DrawChain},
    {"superfast", Red, DrawSuperFast}, {"fastforward", Blue, DrawFastForward},
    {"classic", Green, DrawClassic},
};

constexpr Vec2 kWindow{980, 1440};
constexpr Vec2 kCardSize{960, 446};
// The card's height of 446 and a gap of 20.
constexpr float kCardPitch = 466;
// Ten topics make 4660 units, of which the window shows 1440, so 3220 remain to scroll. Taking out
// topics or lowering the pitch too far stops the build here.
static_assert(std::size(kMainTopics) * kCardPitch - kWindow.y >= RulesPage::kSelfScrollEnd,
              "The main page must be long enough for its self-scroll");

void AddTopic(const Node& content, const Topic& topic, float y) {
  const std::string stem = std::string("rules.") + topic.name;
  const Node card = AddPanel(content, stem, Surface::Paper, {0, y}, kCardSize, 44)->node();
  const Node picture = card->AddChild("Picture");
  topic.draw(picture);

  constexpr float kTextWidth = 530;
  const TextStyle heading = kBodyText.Sized(52).Colored(InfoOf(topic.accent).paint).Aligned(Align::Left);
  const Node words = card->AddChild("Words");
  AddCaption(words, stem + ".title", {0, 160}, {kTextWidth, 84}, heading);
  AddCaption(words, stem + ".text", {0, -36}, {kTextWidth, 300}, kBodyText.Sized(39).Aligned(Align::Left).FromTop());

  // Sets the places of both groups, which have none until it runs. Read from the left, the picture
  // takes -445 to -115 and the words -85 to 445; for a right-to-left language both change sides.
  // Their contents keep their own offsets.
  FollowLanguage(card, [picture, words] {
    const float side = IsRightToLeft() ? -1 : 1;
    picture->SetPosition({side * -280, 4});
    words->SetPosition({side * 180, 0});
  });
}

void BuildPage(RulesPage& page, const Ref<MainMenuScript>& menu, std::span<const Topic> topics) {
  const Node root = page.node();
  page.mainMenuScript = menu;
  page.soundManager = menu->soundManager;
  page.lbl_Help = AddScreenTitle(root);

  page.m_RulesScroll = AddScrollView(root, "Topics", {0, 30}, kWindow);
  float height = 0;
  for (const Topic& topic : topics) {
    // The content grows downwards from 0, and a card is placed by its middle: the first at -233,
    // the second at -699.
    AddTopic(page.m_RulesScroll->content(), topic, -height - kCardPitch / 2);
    height += kCardPitch;
  }
  page.m_RulesScroll->SetContentHeight(height);

  const Button close = AddButton(root, "CloseButton", Tone::Green, {0, -815}, {620, 160});
  page.m_CloseButton = close.root;
  page.lbl_Gotit = close.label;
}

}  // namespace

Ref<RulesScript> BuildRulesScreen(const Node& parent, Ref<MainMenuScript> menu) {
  const Ref<RulesScript> page = AddScreen(parent, "RulesScreen")->Add<RulesScript>();
  BuildPage(*page, menu, kMainTopics);
  return page;
}

Ref<PipquestRulesScript> BuildPipquestRules(const Node& parent, Ref<MainMenuScript> menu) {
  // Goes on the dialog layer, because it is opened from the Pipquest setup, which is itself a
  // dialog.
  const Ref<PipquestRulesScript> page = AddScreen(parent, "PipquestRules", Layer::Dialog)->Add<PipquestRulesScript>();
  BuildPage(*page, menu, kPipquestTopics);
  // A name, so it is set as it is and not looked up as a term.
  page->lbl_Help->SetText("Pipquest");
  Localize(page->lbl_Gotit, "i got it");
  return page;
}

}  // namespace quillory
