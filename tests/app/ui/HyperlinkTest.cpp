// Links: size and place from the text, a click that opens the address (through a recording
// program instead of a browser) or tells the owner, the mouse let go on opening, and the
// hover colour and underline read back under Xvfb.
#include "ui/Hyperlink.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

#include "DisplayFixture.h"
#include "RecordingGadget.h"
#include "ScopedVariable.h"
#include "ScriptedAppFixture.h"
#include "TempFolder.h"
#include "gfx/Font.h"
#include "gfx/Graphics.h"

namespace {

// Every lower-case letter 10 pixels wide, lines 20 high, no glyph pictures.
void MakeFont(Font& font)
{
    for (int c = 'a'; c <= 'z'; ++c)
    {
        font.mCharacter[c].mDefined = true;
        font.mCharacter[c].mWidth = 10.0f;
    }
    font.mLineHeight = 20.0f;
    font.mLoaded = true;
}

// Remembers the addresses it is asked to open.
class RecordingOpener : public UrlOpener
{
public:
    explicit RecordingOpener(std::vector<std::string>& opened) : mOpened(opened) {}
    bool Open(const char* url) override
    {
        mOpened.push_back(url);
        return true;
    }
    std::vector<std::string>& mOpened;
};

class HyperlinkTest : public ScriptedAppFixture
{
protected:
    void SetUp() override
    {
        ScriptedAppFixture::SetUp();
        mApp->mMouseInWindow = true;
        mApp->SetUrlOpener(std::make_unique<RecordingOpener>(mOpened));
        MakeFont(mFont);
        mLink = new Hyperlink;
        mLink->mFont = &mFont;
        mLink->mText = "zubbrovane";
        mLink->mURL = "https://example.org/zub";
        mLink->mAnchor = Point(400, 300);
        mLink->Setup(true);
        mApp->mGadgets += mLink;
        Pump();
    }

    // Well apart in time, so two clicks never make a double click.
    void Click(int x, int y, int button = SDL_BUTTON_LEFT)
    {
        constexpr unsigned int kLater = 5000;
        mInput->mTicks += kLater;
        mInput->Move(x, y);
        mInput->Press(x, y, button);
        mInput->Release(x, y, button);
        Pump();
    }

    Font mFont;
    Hyperlink* mLink = nullptr; // owned by the application's gadgets
    std::vector<std::string> mOpened;
};

} // namespace

TEST_F(HyperlinkTest, SetupSizesTheLinkToItsText)
{
    EXPECT_EQ(mLink->mRect, Rect(350, 300, 100, 20)) << "centred on its anchor";
    mLink->Setup(false);
    EXPECT_EQ(mLink->mRect, Rect(400, 300, 100, 20)) << "starting at its anchor";
    EXPECT_STREQ(mLink->mName, "hyperlink");
    EXPECT_FALSE(mLink->mClip);
}

TEST_F(HyperlinkTest, LeftClickOpensTheAddressAndLetsGoOfTheMouse)
{
    mInput->Move(360, 310);
    Pump();
    ASSERT_TRUE(mLink->mMouseOver);
    Click(360, 310, SDL_BUTTON_RIGHT);
    EXPECT_TRUE(mOpened.empty()) << "only the left button counts";

    Click(360, 310);
    EXPECT_EQ(mOpened, (std::vector<std::string>{"https://example.org/zub"}));
    EXPECT_FALSE(mLink->mMouseOver) << "the mouse was moved off every gadget";
    EXPECT_FALSE(mApp->IsMouseButtonDown());
}

TEST_F(HyperlinkTest, AnOwnerToldInsteadNeverOpens)
{
    std::vector<std::string> log;
    auto* owner = new RecordingGadget("owner", log, Rect(0, 0, 10, 10));
    mApp->mGadgets += owner;
    mLink->mNotify = owner;
    Click(360, 310);
    EXPECT_TRUE(mOpened.empty());
    EXPECT_EQ(owner->Entries("notify").size(), 1u);
}

TEST(HyperlinkOpener, AClickStartsTheOpenerWithTheAddressAsItsOneArgument)
{
    // A stand-in for the desktop's opener: it writes how many arguments it got and each
    // of them, one a line.
    TempFolder folder;
    const std::string opener = folder / "opener";
    const std::string args = folder / "args";
    folder.WriteFile("opener",
                     "#!/bin/sh\n"
                     "{ echo \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } "
                     "> \"$0.tmp\" && mv \"$0.tmp\" \"" +
                         args + "\"\n");
    ASSERT_EQ(chmod(opener.c_str(), 0700), 0);

    ScopedVariable driver("SDL_VIDEODRIVER", "dummy");
    App app;
    app.SetUrlOpener(std::make_unique<UrlOpener>(opener));
    Hyperlink link;
    // Blanks, quotes and shell syntax stay inside the one argument; none of it runs.
    const std::string url = "https://example.org/a b?x=1&y=$(touch " + folder.Path() +
        "/ran);'q' \"d\" `touch " + folder.Path() + "/ran`";
    link.mURL = url.c_str();
    link.MouseDown(5, 5, MouseButton::Left);

    std::string written;
    for (int tries = 0; tries < 500 && written.empty(); ++tries)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        written = folder.ReadFile("args");
    }
    EXPECT_EQ(written, "1\n" + url + "\n");
    EXPECT_TRUE(folder.ReadFile("ran").empty() && folder.Entries(".").size() == 2)
        << "nothing in the address ran";
}

namespace {

class HyperlinkDrawing : public PageFrameFixture
{
protected:
    std::array<int, 3> DrawnAt(bool over, int x, int y)
    {
        gG.Clear(Color(0, 0, 0, 1));
        Hyperlink link;
        MakeFont(mFont);
        link.mFont = &mFont;
        link.mText = "zubbrovane";
        link.mRect = Rect(100, 100, 100, 20);
        link.mMouseOver = over;
        gG.PushTranslate();
        gG.Translate(100, 100);
        link.Draw();
        gG.PopTranslate();
        const std::array<int, 4> p = ScreenPixel(x, y);
        return {p[0], p[1], p[2]};
    }

    Font mFont;
};

} // namespace

TEST_F(HyperlinkDrawing, UnderlinedInTheHoverColourOnlyUnderTheMouse)
{
    using Rgb = std::array<int, 3>;
    EXPECT_EQ(DrawnAt(true, 150, 118), (Rgb{255, 255, 0})) << "a yellow bar along the bottom";
    EXPECT_EQ(DrawnAt(true, 150, 116), (Rgb{0, 0, 0})) << "three pixels high";
    EXPECT_EQ(DrawnAt(false, 150, 118), (Rgb{0, 0, 0})) << "no bar off the link";
    EXPECT_EQ(gG.mColor, Color(1, 1, 1, 1)) << "the normal colour when the mouse is off";
}
