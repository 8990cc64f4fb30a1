// The sprite-cell request of vDSprite: built by the caller, passed by pointer.
#pragma once

#include <cstdint>

struct _dsprite {
  int32_t Material;  // engine material number of the sprite sheet
  int32_t Mode;      // the engine's second argument (0 in every caller)
  float X, Y, Z;     // position
  float Angle;       // rotation in radians
  float Width, Height;  // size
  float Extra;       // passed to the engine (0 in every caller)
  float Alpha;       // transparency
  int32_t CellW, CellH;  // cell size in texels
  int32_t Columns;   // cells per row of the sheet (0 is taken as 1)
  int32_t SheetW, SheetH;  // sheet size in texels (0 is taken as 1)
  int32_t Frame;     // cell index, counted row by row
};
static_assert(sizeof(_dsprite) == 64);
