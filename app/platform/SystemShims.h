// Calls of a desktop windowing interface that the image and cursor code was first written
// against. Here they map to SDL or do nothing with a fixed result, which is all the
// callers rely on: no drawing ever goes through a device context on this platform.
#pragma once

// Sets n bytes at p to 0.
void ZeroMemory(void* p, unsigned long n);

// An SDL software surface of width x height at the given depth with the bytes R, G, B, A
// in memory; the pixels are not initialised. Null (with a message) when SDL refuses.
void* CreateBitmap(int width, int height, unsigned int planes, unsigned int bitsPerPixel,
                   const void* bits);

// Device-context stand-ins: none of them has an effect.
int DeleteObject(void* object);                                // 0
int SelectObject(unsigned int dc, void* object);               // 0
int GetBitmapBits(void* bitmap, unsigned int n, void* target); // 0, target untouched
int GetDeviceCaps(unsigned int dc, int index);                 // 0
int SetDIBitsToDevice(unsigned int dc, int x, int y, unsigned int width, unsigned int height,
                      int sourceX, int sourceY, unsigned int startScan, unsigned int scanLines,
                      const void* bits, const void* info, unsigned int usage); // 0
unsigned int CreateCompatibleDC(unsigned int dc); // 0, a null device context
int DeleteDC(unsigned int dc);                    // 1
int BitBlt(unsigned int dc, int x, int y, int width, int height, unsigned int sourceDc, int sourceX,
           int sourceY, unsigned int operation); // 0

// The platform beep: silent in this game.
void MessageBeep(int type);
