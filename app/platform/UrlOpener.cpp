// Starting the opener: a child process starts it and leaves at once, so the opener is
// adopted by the system and never lingers as a zombie of the game; a pipe closed by a
// successful exec tells whether it started.
#include "platform/UrlOpener.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr int kExecFailed = 127;

// Runs in the child: starts the opener and leaves. Only calls that are safe after a
// fork in a program with threads.
[[noreturn]] void StartOpener(char* const* argv, int report)
{
    const pid_t opener = fork();
    if (opener == 0)
    {
        execvp(argv[0], argv);
        const int error = errno;
        [[maybe_unused]] const ssize_t written = write(report, &error, sizeof error);
        _exit(kExecFailed);
    }
    _exit(opener < 0 ? EXIT_FAILURE : EXIT_SUCCESS);
}

bool ChildSucceeded(pid_t child)
{
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
    {
        if (errno != EINTR)
            return errno == ECHILD; // children reaped elsewhere: nothing more to learn
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

// Nothing arrives when the exec closed the pipe; an error number when it failed.
bool ExecFailed(int report)
{
    int error = 0;
    ssize_t n;
    do
        n = read(report, &error, sizeof error);
    while (n < 0 && errno == EINTR);
    return n != 0;
}

} // namespace

UrlOpener::UrlOpener(std::string program) : mProgram(std::move(program)) {}

bool UrlOpener::Open(const char* url)
{
    if (!url || !*url)
        return false;
    // Built before the fork: the child must not allocate.
    std::string address = url;
    char* const argv[] = {mProgram.data(), address.data(), nullptr};
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0)
        return false;
    const pid_t child = fork();
    if (child == 0)
    {
        close(report[0]);
        StartOpener(argv, report[1]);
    }
    close(report[1]);
    const bool started = child > 0 && ChildSucceeded(child) && !ExecFailed(report[0]);
    close(report[0]);
    return started;
}
