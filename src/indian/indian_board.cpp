/*
 * Dresses one tile of the five by five board once the base class has set it up: the centre
 * picture, a home tile's colour and safety, and an arrow where a path turns inward.
 */
#include "indian/indian_board.h"

namespace quillory {
namespace {

constexpr int kSeam = 3;  // Units between two faces.

}  // namespace

void IndianLudoTileScript::SetValues(int inxed, int w) {
  BoardTile::SetValues(inxed, w - kSeam);
  if (inxed == kIndianCentre) sprite->SetSprite("RGBY_Bg");
  m_Arrow->Hide();
  for (const IndianSide& side : kIndianSides) {
    if (inxed == side.homeTile) {
      sprite->SetColor(side.clr);
      isSafeTile = true;
    } else if (inxed == side.arrowTile) {
      m_Arrow->Show();
      m_Arrow->SetColor(side.clr);
      m_Arrow->SetRotation(side.ratation);
    }
  }
}

}  // namespace quillory
