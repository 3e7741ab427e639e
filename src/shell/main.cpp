/*
 * Installs the window host before anything else, then returns run_kartova's result as the exit
 * status.
 */
#include <string>
#include <vector>

#include "platform/sdl/window_host.h"
#include "shell/kartova_program.h"

int main(int argc, char** argv) {
    install_window_host();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return run_kartova(arguments);
}
