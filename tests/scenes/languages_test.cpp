/*
 * Checks the texts of the languages, first as data and then as drawn. The data tests compare terms
 * and lines directly, while the drawing tests let a gallery count missing glyphs and overflowing
 * labels. One test feeds the gallery bad labels, which shows that a count of zero in the tour
 * means something.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "engine/text.h"
#include "platform/localization.h"
#include "scenes/theme.h"
#include "sim/screens.h"

namespace quillory {
namespace {

constexpr int kLanguages = 20;

std::vector<Localization::Language> AllLanguages() {
  sim::Device device({.scene = ""});
  return Service<Localization>().languages();
}

TEST(Languages, EveryLanguageHasEveryTerm) {
  const auto languages = AllLanguages();
  ASSERT_EQ(languages.size(), kLanguages);
  for (const auto& language : languages) {
    // Comparing every pair demands the union of all terms, so a term that a single language has
    // must be present and not empty in the rest.
    for (const auto& other : languages) {
      for (const auto& [term, text] : other.terms) {
        const auto found = language.terms.find(term);
        ASSERT_TRUE(found != language.terms.end() && !found->second.empty()) << language.name << " lacks " << term;
      }
    }
  }
}

TEST(Languages, TheGalleryNoticesBadText) {
  sim::Device device({.scene = ""});
  device.OpenScene([](Node scene) {
    AddLabel(scene, "Narrow", {}, {60, 60}, kLightText, "Far too long for its box");
    AddLabel(scene, "Unassigned", {}, {600, 60}, kLightText, "\U000ABCDE");
  });
  std::ostringstream lines;
  sim::Gallery gallery({}, lines);
  gallery.Take(device, "bad");
  EXPECT_EQ(gallery.Summary(), R"({"event":"end","screens":1,"missing_glyphs":1,"overflowing_labels":1})");
}

// Names are kept to one plain line, and that rule would spoil none of the languages' own texts.
TEST(Languages, EveryLineOfEveryTextIsAPlainLine) {
  for (const auto& language : AllLanguages()) {
    for (const auto& [term, text] : language.terms) {
      for (const std::string& line : Split(text, '\n'))
        EXPECT_EQ(PlainLine(line), line) << language.name << ": " << term;
    }
  }
}

class EveryLanguage : public testing::TestWithParam<int> {};

TEST_P(EveryLanguage, FitsEveryScreen) {
  std::ostringstream lines;
  sim::Gallery gallery({.language = AllLanguages().at(GetParam()).name}, lines);
  sim::TourEverything(gallery);
  EXPECT_EQ(gallery.missingGlyphs() + gallery.overflowingLabels(), 0) << gallery.language() << '\n' << lines.str();
}

// The range excludes its end, giving indices 0 to 19. A language beyond kLanguages would get no
// tour, which is why the size is asserted in EveryLanguageHasEveryTerm.
INSTANTIATE_TEST_SUITE_P(Languages, EveryLanguage, testing::Range(0, kLanguages));

}  // namespace

}  // namespace quillory
