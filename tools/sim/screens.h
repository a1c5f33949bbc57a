// The `screens` command: tours that walk to every screen, and the gallery that pictures and checks what they find.
// To cover a new area, write a tour for it and list it in TourEverything.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

#include "sim/device.h"

namespace quillory::sim {

class Gallery {
 public:
  struct Options {
    std::filesystem::path folder;  // Empty to check the texts without drawing.
    std::string language;          // "" for the default.
  };

  // Writes a JSON line to `out` for every screen, with the texts that are at fault.
  Gallery(Options options, std::ostream& out);

  // For ReachMainMenu.
  const std::string& language() const { return options_.language; }

  // Lets fades and slides run for `settle_seconds`, then checks every shown label and writes NAME.png.
  void Take(Device& device, const std::string& name, double settle_seconds = 0.6);

  int missingGlyphs() const { return missing_glyphs_; }
  int overflowingLabels() const { return overflowing_labels_; }
  // The closing JSON line.
  std::string Summary() const;

 private:
  Options options_;
  std::ostream& out_;
  int screens_ = 0;
  int missing_glyphs_ = 0;
  int overflowing_labels_ = 0;
};

// Each tour works devices of its own.
void TourMenus(Gallery& gallery);
void TourAdverts(Gallery& gallery);
void TourLudo(Gallery& gallery);
void TourIndian(Gallery& gallery);
void TourOnline(Gallery& gallery);
void TourSnakes(Gallery& gallery);
void TourNotices(Gallery& gallery);

void TourEverything(Gallery& gallery);

}  // namespace quillory::sim
