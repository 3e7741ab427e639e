#include "platform/pc/child_shell.h"

#include <pwd.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>

extern char** environ;

namespace {

constexpr const char* SHELL_WHEN_NONE_NAMED = "/bin/sh";

// The signals of the terminal's interrupt, quit and suspend keys.
constexpr std::array<int, 3> TERMINAL_KEY_SIGNALS = {SIGINT, SIGQUIT, SIGTSTP};

// The terminal's keys reach every process of its foreground group: a Ctrl-C meant for the shell must neither
// end nor stop the program behind it. Put back on every way out.
class TerminalKeysIgnored {
public:
    TerminalKeysIgnored() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        for (std::size_t i = 0; i < TERMINAL_KEY_SIGNALS.size(); ++i)
            sigaction(TERMINAL_KEY_SIGNALS[i], &ignore, &old_actions_[i]);
    }
    ~TerminalKeysIgnored() {
        for (std::size_t i = 0; i < TERMINAL_KEY_SIGNALS.size(); ++i)
            sigaction(TERMINAL_KEY_SIGNALS[i], &old_actions_[i], nullptr);
    }
    TerminalKeysIgnored(const TerminalKeysIgnored&) = delete;
    TerminalKeysIgnored& operator=(const TerminalKeysIgnored&) = delete;

private:
    std::array<struct sigaction, TERMINAL_KEY_SIGNALS.size()> old_actions_{};
};

// A shell with job control takes the terminal for a process group of its own; one that ends abruptly may not
// give it back.
void take_back_terminal(pid_t foreground_group) {
    if (tcgetpgrp(STDIN_FILENO) == foreground_group) return;
    sigset_t stop_on_output{};
    sigset_t old_mask{};
    sigemptyset(&stop_on_output);
    sigaddset(&stop_on_output, SIGTTOU);
    pthread_sigmask(SIG_BLOCK, &stop_on_output, &old_mask);
    tcsetpgrp(STDIN_FILENO, foreground_group);
    pthread_sigmask(SIG_SETMASK, &old_mask, nullptr);
}

// The child starts with the default action for every signal the program handles or ignores, none blocked.
bool spawn_shell(const std::string& shell, pid_t& child) {
    posix_spawnattr_t attributes;
    if (posix_spawnattr_init(&attributes) != 0) return false;
    sigset_t defaults{};
    sigset_t none{};
    sigemptyset(&none);
    sigemptyset(&defaults);
    for (const int signal : {SIGINT, SIGQUIT, SIGTSTP, SIGTERM, SIGHUP, SIGPIPE, SIGCHLD, SIGTTOU})
        sigaddset(&defaults, signal);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    const std::string name = shell.substr(shell.find_last_of('/') + 1);
    char* const arguments[] = {const_cast<char*>(name.c_str()), nullptr};
    const int started = posix_spawn(&child, shell.c_str(), nullptr, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    return started == 0;
}

// A quit request (a hangup, SIGTERM) interrupts the wait but not the shell, which has signals of its own.
void wait_for_end(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
}

}  // namespace

std::string login_shell_of_user() {
    const passwd* entry = getpwuid(getuid());
    if (!entry || !entry->pw_shell || !*entry->pw_shell) return SHELL_WHEN_NONE_NAMED;
    return entry->pw_shell;
}

bool run_login_shell() {
    if (!isatty(STDIN_FILENO)) return false;
    const pid_t foreground_group = tcgetpgrp(STDIN_FILENO);
    const TerminalKeysIgnored ignored;
    pid_t child = 0;
    if (!spawn_shell(login_shell_of_user(), child)) return false;
    wait_for_end(child);
    if (foreground_group == getpgrp()) take_back_terminal(foreground_group);
    return true;
}
