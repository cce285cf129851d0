// The application driven by scripted input.
#include "ScriptedAppFixture.h"

#include "ui/Gadget.h"

void ScriptedAppFixture::SetUp()
{
    mApp = std::make_unique<App>();
    mInput = &ScriptedInput::Install(*mApp);
}

void ScriptedAppFixture::TearDown()
{
    // Every gadget still listed is killed while the application it lives on still exists.
    for (Gadget* g : ListWalk<Gadget>(mApp->mGadgets.mList, LIST_SITE))
        g->Kill();
    mApp.reset();
}
