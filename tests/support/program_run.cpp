/*
 * Runs a built program to its end with its two output streams captured apart, and gives tests
 * scratch folders to run it in. The parent forks, closes its own write ends, drains both pipes to
 * end of file and only then collects the exit status. The folder methods resolve names against one
 * path, fixed at construction.
 */
#include "support/program_run.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <poll.h>
#include <stdexcept>

std::filesystem::path program_path(const std::string& name) {
    return std::filesystem::path(KARTOVA_BIN_DIR) / name;
}

namespace {

// Reads both pipes in one loop: if they were emptied one after the other, a child filling the
// second would block and never close the first.
void drain(int out_fd, int err_fd, ProgramRun& run) {
    pollfd fds[2] = {{out_fd, POLLIN, 0}, {err_fd, POLLIN, 0}};
    int open_fds = 2;
    char buffer[65536];
    while (open_fds > 0) {
        if (::poll(fds, 2, -1) < 0) continue;
        for (int i = 0; i < 2; ++i) {
            // A child that closes its end may raise POLLHUP without POLLIN; the read then returns
            // 0 and retires the descriptor.
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            const ssize_t got = ::read(fds[i].fd, buffer, sizeof buffer);
            if (got <= 0) {
                ::close(fds[i].fd);
                // poll skips negative descriptors, so the slot stays and its index still tells out
                // from err.
                fds[i].fd = -1;
                --open_fds;
            } else {
                (i == 0 ? run.out : run.err).append(buffer, static_cast<size_t>(got));
            }
        }
    }
}

}  // namespace

ProgramRun run_program(const std::string& name, const std::vector<std::string>& arguments,
                       const std::filesystem::path& folder, const std::vector<std::string>& wrapper) {
    std::vector<std::string> argv_text = wrapper;
    argv_text.push_back(program_path(name).string());
    argv_text.insert(argv_text.end(), arguments.begin(), arguments.end());
    // These pointers lead into argv_text, which must not change from here until exec.
    std::vector<char*> argv;
    for (std::string& text : argv_text) argv.push_back(text.data());
    argv.push_back(nullptr);

    int out_pipe[2], err_pipe[2];
    if (::pipe(out_pipe) != 0 || ::pipe(err_pipe) != 0) throw std::runtime_error("pipe");
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(out_pipe[1], STDOUT_FILENO);
        ::dup2(err_pipe[1], STDERR_FILENO);
        ::close(out_pipe[0]);
        ::close(err_pipe[0]);
        ::close(out_pipe[1]);
        ::close(err_pipe[1]);
        // Failures in the child show only as a status: 126 when the folder cannot be entered, 127
        // when exec fails.
        if (::chdir(folder.c_str()) != 0) ::_exit(126);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(out_pipe[1]);
    ::close(err_pipe[1]);
    ProgramRun run;
    drain(out_pipe[0], err_pipe[0], run);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child killed by signal 11 gives 128 + 11 = 139.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

TestFolder::TestFolder() {
    // mkdtemp overwrites the X's in place, so the string must be writable and afterwards holds the
    // real name.
    std::string pattern = (std::filesystem::temp_directory_path() / "kartova-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
    path_ = pattern;
}

TestFolder::~TestFolder() {
    std::error_code ignored;
    // Gives the owner access again, so that a folder made read-only by a test can still be
    // emptied.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(path_, ignored);
}

void TestFolder::write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    std::ofstream file(path_ / name, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void TestFolder::write_text(const std::string& name, const std::string& text) const {
    std::ofstream file(path_ / name, std::ios::binary | std::ios::trunc);
    file << text;
}

// A file that cannot be opened reads as empty; has() tells the two apart.
std::vector<std::uint8_t> TestFolder::read(const std::string& name) const {
    std::ifstream file(path_ / name, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::string TestFolder::read_text(const std::string& name) const {
    const std::vector<std::uint8_t> bytes = read(name);
    return std::string(bytes.begin(), bytes.end());
}

bool TestFolder::has(const std::string& name) const { return std::filesystem::exists(path_ / name); }

std::vector<std::string> TestFolder::files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

std::map<std::string, std::vector<std::uint8_t>> TestFolder::contents() const {
    std::map<std::string, std::vector<std::uint8_t>> contents;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path_)) {
        // Keys are relative paths, such as "sub/a.txt", which read() can resolve again.
        const std::string name = std::filesystem::relative(entry.path(), path_);
        contents[name] = entry.is_directory() ? std::vector<std::uint8_t>{} : read(name);
    }
    return contents;
}
