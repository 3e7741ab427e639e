// The command interpreter that the program hands the terminal to while the user is away from it: the user's
// login shell, from the password database, on the terminal that started the program. The caller hides its
// screen first (the start-up mode) and shows it again afterwards.
#pragma once

#include <string>

// The shell named for the user in the password database; "/bin/sh" when the entry names none.
[[nodiscard]] std::string login_shell_of_user();

// Starts the login shell with a fixed argument list (its own name, no command) and waits until it ends. While
// it runs, the program ignores the terminal's interrupt, quit and suspend keys, which are the shell's;
// afterwards the terminal is given back to the program. False, nothing started, when the program has no
// terminal or the shell cannot be started.
[[nodiscard]] bool run_login_shell();
