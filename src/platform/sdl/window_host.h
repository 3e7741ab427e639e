// The window of the shipped program, the PC's host: titled "KARTOVA", resizable, at first as large as the
// desktop, showing the screen sharp and with round circles (platform/sdl/screen_scaling.h), scaled by our own
// code into the window's surface, so that no OpenGL stack is loaded for it. It presents only a
// changed screen: before the program waits, and a few times a second while it polls in long work. Keys come
// from it as BIOS key words (platform/sdl/key_translation.h), none lost; keys still held when the window gains
// the focus (the Alt-Tab that brought it) are dropped. A click captures the mouse and is not passed on; Ctrl-F10
// or losing the focus releases it, and the title says which. Closing the window, SIGINT, SIGTERM and SIGHUP
// request quitting.
//
// Without a working display (SDL then quietly takes its offscreen or dummy driver) no mode can be set, as on a
// PC with no supported adapter.
#pragma once

// Installs the window as the host, with a three-button mouse and the quit signals. The window itself opens when
// the program first sets a graphics mode.
void install_window_host();
