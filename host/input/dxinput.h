// The joystick layer: up to 16 devices in the multimedia layout (axes 0..65535), probed
// once, polled each tick, their axes turned into four digital directions.
#pragma once

namespace host {

constexpr int kJoysticks = 16;

// Probes every device once; the number examined, valid or not.
int DXI_Init();
void DXI_Destroy();
int DXI_Total();
// The name ("%02d <device name>") of device i when it is valid, else null.
char* DXI_GetName(int i);
// Polls every valid device (once per logic tick).
void DXI_Update();
// 1 when device j is valid and its stick is pushed past three quarters toward the edge.
int DXI_Left(int j);
int DXI_Right(int j);
int DXI_Up(int j);
int DXI_Down(int j);
// Bit b (0..31) of device j's buttons.
int DXI_Fire(int j, int b);

}  // namespace host
