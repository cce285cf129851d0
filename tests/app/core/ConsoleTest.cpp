// The console log's session lines, its formatting, and the message box that writes into it.
#include "core/Console.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The child test runs its body only when this variable is set, so an ordinary run of the suite
// skips it and writes no extra line into the captured output.
constexpr const char* kChildFlag = "ZUB_CONSOLE_CHILD";

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

// Each call to Out ends its text with a newline. The 5000-character argument comes back whole, so
// a long line is not cut short.
TEST(Console, OutFormatsWithTheCLibraryRulesOneLineAtATime)
{
    CaptureStderr();
    gOut.Out("x=%d", 5);
    gOut.Out("%c %.2f %s", 'A', 0.5, "ok");
    gOut.Out("%s", std::string(5000, 'L').c_str());
    EXPECT_EQ("x=5\nA 0.50 ok\n" + std::string(5000, 'L') + "\n", GetCapturedStderr());
}

TEST(Console, MessageBoxWritesItsTextAndReturnsMinusOne)
{
    CaptureStderr();
    // The caption and the type value 48 do not appear in the output. Only the text is written,
    // after the "MSGBOX: " prefix, and the call returns -1.
    int result = MessageBox(nullptr, "hello", "Image Load Error", 48);
    EXPECT_EQ("MSGBOX: hello\n", GetCapturedStderr());
    EXPECT_EQ(-1, result);
}

// Run in a child process by the test below: writes one line between the session lines.
TEST(Console, ChildWritesOneLine)
{
    // GTEST_SKIP returns from the test at once, so the line below runs only in the child process.
    if (!getenv(kChildFlag))
        GTEST_SKIP() << "runs only as the child of SessionLinesComeFirstAndLast";
    gOut.Out("middle");
}

// The begin and end session lines belong to the whole process, so they can only be seen by running
// a fresh copy of the test binary with its stderr sent to a file.
TEST(Console, SessionLinesComeFirstAndLast)
{
    TempFolder folder;
    std::string err = folder / "err";
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        // Both redirections happen before exec and are inherited by the new image. Sending stdout
        // to /dev/null keeps the child's gtest report away from the parent's output.
        int fd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(fd, STDERR_FILENO);
        int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        setenv(kChildFlag, "1", 1);
        // Runs this same executable again, filtered down to the child test. _exit runs only if
        // exec fails, and it skips the exit handlers and stdio flushing that the forked copy
        // inherited from the parent.
        execl("/proc/self/exe", "ConsoleTest", "--gtest_filter=Console.ChildWritesOneLine",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    // The file must hold exactly three lines: the begin line first, the child's one line next, and
    // the end line last.
    EXPECT_EQ(0, WEXITSTATUS(status));
    EXPECT_EQ("*** Begin Moltarken Session ***\nmiddle\n*** End Moltarken Session ***\n",
              folder.ReadFile("err"));
}

} // namespace
