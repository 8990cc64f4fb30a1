// vDSprite: one cell of a sprite sheet, cells counted row by row.
#include "enginebind/vxunit.h"
#include "host/resources/resources.h"

namespace host {

int vDSprite(_dsprite* s) {
  if (s == nullptr) return 0;
  // A zero count or size is taken as 1, in the caller's record too.
  if (s->Columns == 0) s->Columns = 1;
  if (s->SheetW == 0) s->SheetW = 1;
  if (s->SheetH == 0) s->SheetH = 1;
  const int row = s->Frame / s->Columns;
  const int col = s->Frame % s->Columns;
  const float left = static_cast<float>(s->CellW) * col / s->SheetW;
  const float right = static_cast<float>(s->CellW) * (col + 1) / s->SheetW;
  const float top = static_cast<float>(s->CellH) * row / s->SheetH;
  const float bottom = static_cast<float>(s->CellH) * (row + 1) / s->SheetH;
  float corners[4][2] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
  return vxCall(VX_AddSpriteSection, s->Material, s->Mode, s->X, s->Y, s->Z, s->Angle,
                s->Width, s->Height, s->Extra, s->Alpha, &corners);
}

}  // namespace host
