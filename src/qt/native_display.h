#pragma once

namespace zuk {

// The application's own connection to the window system, for a library that draws into its
// windows and needs the same connection to share buffers with the graphics driver (hardware
// decoding's interop). Null handles on a platform that has neither (offscreen).
struct NativeDisplay {
    void* x11 = nullptr;      // Display* (Xlib) on X11 and XWayland
    void* wayland = nullptr;  // wl_display* on Wayland
};

// Valid as long as the application object lives.
NativeDisplay CurrentNativeDisplay();

}  // namespace zuk
