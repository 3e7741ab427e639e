// The peer of KARTOVA's first map in its window: a bare SDL2 program that opens a window as large as the
// desktop, shows one black frame and ends, as SDL2's own users write it: with SDL's renderer, or given
// --surface, with the window's surface. It prints the peak of its resident memory on the way out.
#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace {

// VmHWM of /proc/self/status, in kB; 0 when it cannot be read.
long peak_resident_kb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

bool show_one_frame(SDL_Window* window, bool through_surface) {
    if (through_surface) {
        SDL_Surface* surface = SDL_GetWindowSurface(window);
        if (!surface) return false;
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
        return SDL_UpdateWindowSurface(window) == 0;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) return false;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const bool through_surface = argc > 1 && std::strcmp(argv[1], "--surface") == 0;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Rect desktop{0, 0, 1024, 768};
    SDL_GetDisplayUsableBounds(0, &desktop);
    SDL_Window* window = SDL_CreateWindow("bare", desktop.x, desktop.y, desktop.w, desktop.h, SDL_WINDOW_RESIZABLE);
    const bool shown = window && show_one_frame(window, through_surface);
    const long peak = peak_resident_kb();
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    if (!shown) return 1;
    std::printf("bare SDL2 window, one frame through its %s: peak resident %.1f MB\n",
                through_surface ? "surface" : "renderer", static_cast<double>(peak) / 1024.0);
    return 0;
}
