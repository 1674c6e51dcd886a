// Drawing helpers that the dialog controls share: a paint scope with the control's font selected,
// solid fills in system colours, the classic one-pixel bevels and the dotted focus rectangle.
#pragma once

#include <windows.h>

namespace win32::user {

// BeginPaint on construction with `font` selected (the device context's own when null), EndPaint
// on destruction.
class PaintScope {
public:
    PaintScope(HWND window, HFONT font);
    ~PaintScope();
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;

    HDC dc() const { return paint_.hdc; }
    const RECT& client() const { return client_; }

private:
    HWND window_;
    PAINTSTRUCT paint_{};
    RECT client_{};
    HGDIOBJ previousFont_ = nullptr;
};

void FillSolid(HDC dc, const RECT& rect, int colour);

// A one-pixel ring just inside `rect`: top and left in `topLeft`, bottom and right in
// `bottomRight` (system colour indexes); `rect` shrinks by the ring.
void DrawRing(HDC dc, RECT& rect, int topLeft, int bottomRight);

// Every other pixel of the rectangle's outline, in the button text colour.
void DrawFocusDots(HDC dc, const RECT& rect);

RECT Deflated(const RECT& rect, int by);

}  // namespace win32::user
