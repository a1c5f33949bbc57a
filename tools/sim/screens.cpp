/*
 * Checks and pictures one screen per call of Take, printing a JSON line for it and adding its
 * faults to running totals. The tours share one gallery, so Summary covers whatever was taken
 * before it is called.
 */
#include "sim/screens.h"

#include <nlohmann/json.hpp>
#include <ostream>

namespace quillory::sim {

Gallery::Gallery(Options options, std::ostream& out) : options_(std::move(options)), out_(out) {
  if (!options_.folder.empty()) std::filesystem::create_directories(options_.folder);
}

void Gallery::Take(Device& device, const std::string& name, double settle_seconds) {
  // Has to come before the check and the picture, so that both see the screen after its fades.
  device.Run(settle_seconds);
  const TextReport report = device.CheckText();
  ++screens_;
  missing_glyphs_ += report.missingGlyphs;
  overflowing_labels_ += static_cast<int>(report.overflowing.size());
  if (!options_.folder.empty()) device.Screenshot().SavePng(options_.folder / (name + ".png"));

  nlohmann::ordered_json line{{"event", "screen"}, {"name", name}};
  // The lists are left out when empty, so a screen without faults prints just its event and name.
  if (!report.withMissingGlyphs.empty()) line["with_missing_glyphs"] = report.withMissingGlyphs;
  if (!report.overflowing.empty()) line["overflowing"] = report.overflowing;
  out_ << line.dump() << '\n';
}

std::string Gallery::Summary() const {
  return nlohmann::ordered_json{{"event", "end"},
                                {"screens", screens_},
                                {"missing_glyphs", missing_glyphs_},
                                {"overflowing_labels", overflowing_labels_}}
      .dump();
}

void TourEverything(Gallery& gallery) {
  TourMenus(gallery);
  TourAdverts(gallery);
  TourLudo(gallery);
  TourOnline(gallery);
  TourSnakes(gallery);
  TourIndian(gallery);
  TourNotices(gallery);
}

}  // namespace quillory::sim
