// The application driven by scripted input.
#include "ScriptedAppFixture.h"

#include <cstdlib>

#include "ui/Gadget.h"

void ScriptedAppFixture::SetUp()
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    mApp = std::make_unique<App>();
    mInput = &ScriptedInput::Install(*mApp);
}

void ScriptedAppFixture::TearDown()
{
    for (Gadget* g : ListWalk<Gadget>(mApp->mGadgets.mList, LIST_SITE))
        g->Kill();
    mApp.reset();
}
