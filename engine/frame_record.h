// The frame record: what the last VX_DrawObjects drew, item by item in draw order, with
// positions resolved. Tests read it through the test-only export VXTEST_FrameRecord(), which
// both renderers fill (the null renderer draws nothing else). Plain C layout.
#pragma once

#include <cstdint>

enum VxRecordKind {
  VXR_OBJECT = 1,         // a model added with VX_AddObject
  VXR_WAVE = 2,           // VX_AddObject(10000, ...)
  VXR_WORLD_SPRITE = 3,   // a billboard in the world
  VXR_CAMERA_SPRITE = 4,  // a sprite added under engine state 2 (eye space, no depth test)
  VXR_TEXT = 5,           // VX_AddText / VX_AddText2
};

struct VxRecordItem {
  int kind;              // VxRecordKind
  int id;                // object id; font id for texts; material for sprites
  int addIndex;          // position in the order of adds since VX_ClearObjects
  int material;          // the sprite's or text's material; the first part's for objects
  int texture;           // the material whose texture is used (after VX_SetMatFrame)
  float color[4];        // material colour and alpha as drawn (clamped 0..1)
  float light;           // object light (objects), 1 otherwise
  float alpha;           // object alpha or sprite alpha, clamped
  float lightColor[3];   // VX_SetLightColor at the add
  int states;            // bit n set when engine state n was on at the add (2, 3, 8, 25, 28)
  int blend;             // blend mode drawn: 0 opaque, 1 alpha, 2 darken, 5 additive
  int onScreen;          // what the add answered
  int drawCalls;         // draw calls it made (a 3D item one per mesh part and layer drawn)
  int triangles;         // triangles of those draw calls
  float matrix[16];      // object: its world transform, column-major
  float corners[4][2];   // sprites: render pixels of top-left, top-right, bottom-right,
                         // bottom-left; texts: top-left, top-right, bottom-right, bottom-left
                         // of the text's box
  float uv[4][2];        // sprites: texture coordinates at those corners
  float depth;           // sprites: eye-space depth of the centre
  int viewport[4];       // x, y, width, height in render pixels (top-left origin)
  float fov;             // horizontal field of view at the add
  float zoom[2];         // camera zoom at the add
  float layout[3];       // texts: x, y in the 640 by 480 layout, and width in layout units
  char text[128];        // texts: the text (cut at 127 bytes)
};

struct VxFrameRecord {
  int drawCount;              // how many times VX_DrawObjects ran
  int flipCount;              // how many times VX_PageFlip ran
  int itemCount;              // items of the last VX_DrawObjects
  const VxRecordItem* items;  // in draw order; valid until the next VX_DrawObjects
  int state32;                // engine state 32 as VX_DrawObjects read it
  int renderSize[2];          // render width and height
  int immediateCount;         // immediate operations since the last VX_PageFlip (at most 32)
  int immediates[32];         // 1 ClearRGB, 10 + slot for VX_DrawBkg, 20 VX_PopBkg,
                              // 30 VX_DrawObjects
  float clearColor[3];        // colour of the last VX_ClearRGB
};
