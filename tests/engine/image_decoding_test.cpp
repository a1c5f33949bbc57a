// Pictures are decoded only when the size that their header declares fits the use they are for.
#include <SDL_image.h>
#include <gmock/gmock.h>

#include <climits>

#include "engine/drawing/handles.h"
#include "support/pictures.h"

namespace quillory {
namespace {

using testing::HasSubstr;

// Checks first that a picture's size is found in its leading bytes, then that decoding refuses
// what is larger than its bounds. Real JPEGs come from SDL_image by way of a temporary file, while
// broken or oddly ordered ones are put together from segments, so that a single part can be wrong.
// Both tests walk a table in which an empty size stands for a refusal.
std::string Jpeg(int width, int height) {
  const sim::TemporaryFolder folder;
  std::vector<std::uint32_t> pixels(static_cast<size_t>(width) * height, 0xFF22B25A);
  const SurfaceHandle surface(
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888));
  const std::filesystem::path file = folder.path() / "picture.jpg";
  if (!surface || IMG_SaveJPG(surface.get(), file.c_str(), 90) != 0) throw std::runtime_error(SDL_GetError());
  return *ReadFile(file);
}

// A JPEG's start, then the segments as they are given.
std::string JpegOf(const std::vector<std::string>& segments) {
  std::string bytes = "\xFF\xD8";
  for (const std::string& segment : segments) bytes += segment;
  return bytes;
}
std::string Segment(char marker, const std::string& body) {
  // The length counts its own two bytes but not the marker: the 12 characters of "made by hand"
  // give 14.
  return std::string("\xFF") + marker + BigEndian(body.size() + 2, 2) + body;
}
// A frame header of 8-bit samples and one component.
std::string FrameHeader(char marker, int width, int height) {
  // Height comes before width in a JPEG frame. The explicit 4 keeps the closing zero byte, at
  // which a plain C string would end.
  return Segment(marker, "\x08" + BigEndian(height, 2) + BigEndian(width, 2) + std::string("\x01\x01\x11\0", 4));
}

TEST(ImageDecoding, TheDeclaredSizeIsReadFromTheHeaderAlone) {
  const std::string huge = PngHeaderDeclaring(16000, 16000);
  // Holds the handmade header against the start of a real picture, so that the cases below do not
  // rest on a wrong layout.
  EXPECT_EQ(PngHeaderDeclaring(3, 2), PngOf(3, 2).substr(0, huge.size())) << "the header is what an encoder writes";

  const std::string comment = Segment('\xFE', "made by hand");
  const std::string tables = Segment('\xC4', std::string(20, '\0'));
  const std::string scan = Segment('\xDA', std::string(8, '\0'));
  const std::optional<PixelSize> none;
  // A PNG width beyond int is clamped to INT_MAX. Cutting at 22 bytes loses half of the height,
  // and cutting the frame header at 8 loses half of the width. Extra 0xFF bytes before a marker
  // are skipped, but other bytes between segments end the search, as does a scan that comes before
  // the frame.
  const std::vector<std::pair<std::string, std::optional<PixelSize>>> cases = {
      {huge, PixelSize{16000, 16000}},
      {PngHeaderDeclaring(0xFFFFFFFF, 1), PixelSize{INT_MAX, 1}},
      {huge.substr(0, 22), none},
      {std::string(huge).replace(12, 4, "IDAT"), none},
      {JpegOf({comment, "\xFF\xFF", FrameHeader('\xC2', 9000, 7000)}), PixelSize{9000, 7000}},
      {JpegOf({tables, FrameHeader('\xC0', 640, 480), scan}), PixelSize{640, 480}},
      {JpegOf({comment, scan, FrameHeader('\xC0', 640, 480)}), none},
      {JpegOf({comment, "junk", FrameHeader('\xC0', 640, 480)}), none},
      {JpegOf({comment, FrameHeader('\xC0', 640, 480).substr(0, 8)}), none},
      {"GIF89a", none},
      {"", none},
  };
  for (const auto& [bytes, size] : cases) {
    const std::optional<PixelSize> read = DeclaredImageSize(bytes);
    EXPECT_EQ(read.has_value(), size.has_value()) << testing::PrintToString(bytes);
    if (read && size) {
      EXPECT_EQ(std::pair(read->width, read->height), std::pair(size->width, size->height));
    }
  }
}

TEST(ImageDecoding, APictureIsDecodedOnlyWhenItFitsItsBounds) {
  constexpr PixelSize kBounds{64, 48};
  const std::optional<PixelSize> refused;
  // 64 x 48 fits exactly. 65 x 1 and 1 x 49 have far fewer pixels than the bounds allow, so they
  // are refused only if each side is compared by itself and not the area.
  const std::vector<std::pair<std::string, std::optional<PixelSize>>> cases = {
      {PngOf(64, 48), PixelSize{64, 48}},
      {Jpeg(64, 48), PixelSize{64, 48}},
      {PngOf(65, 1), refused},
      {PngOf(1, 49), refused},
      {Jpeg(65, 1), refused},
      {PngHeaderDeclaring(16000, 16000), refused},
      {PngHeaderDeclaring(0, 0), refused},
  };
  for (const auto& [bytes, size] : cases) {
    const std::shared_ptr<const Bitmap> picture = DecodeImage(bytes, kBounds);
    // Must be fatal: the lines after it read the size whenever there is a picture. Only 24 bytes
    // are printed, to keep the message short.
    ASSERT_EQ(picture != nullptr, size.has_value()) << testing::PrintToString(bytes.substr(0, 24));
    if (!picture) continue;
    EXPECT_EQ(std::pair(picture->width, picture->height), std::pair(size->width, size->height));
    // One element for each pixel, with no padding at the ends of rows.
    EXPECT_EQ(picture->pixels.size(), static_cast<size_t>(size->width) * size->height);
  }
  EXPECT_THAT(WhyNotDecoded(PngHeaderDeclaring(16000, 16000), kBounds), HasSubstr("16000 x 16000"));
}

}  // namespace
}  // namespace quillory
