// The address opener: whether the program started is reported truly; an empty address
// starts nothing. (HyperlinkTest shows the address arriving as one argument.)
#include "platform/UrlOpener.h"

#include <gtest/gtest.h>

TEST(UrlOpenerTest, ReportsWhetherTheProgramStarted)
{
    struct Case
    {
        const char* name;
        const char* program;
        const char* url;
        bool started;
    };
    const Case cases[] = {
        {"a program on the PATH", "true", "https://example.org/", true},
        {"a program by its path", "/bin/true", "https://example.org/", true},
        {"a program that is not there", "/nonexistent/opener", "https://example.org/", false},
        {"a program found nowhere on the PATH", "no-such-opener-anywhere", "x", false},
        {"no address", "true", "", false},
        {"a null address", "true", nullptr, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UrlOpener(c.program).Open(c.url), c.started) << c.name;
}

TEST(UrlOpenerTest, TheDesktopOpenerIsTheDefault)
{
    EXPECT_EQ(UrlOpener().mProgram, "xdg-open");
}
