// ModalDialog: the modal run and the dimmed page with the centred dialog picture.
#include "screens/ModalDialog.h"

#include "core/Color.h"
#include "gfx/Graphics.h"
#include "gfx/Sprite.h"
#include "shell/App.h"
#include "ui/Gadget.h"

namespace {
const Color kDim(0.0f, 0.0f, 0.0f, 0.5f);
const Color kOpaqueWhite(1.0f, 1.0f, 1.0f, 1.0f);
constexpr float kPageCentreX = Graphics::kPageWidth / 2.0f;
constexpr float kPageCentreY = Graphics::kPageHeight / 2.0f;
} // namespace

void RunModalDialog(Gadget& owner, Gadget* dialog)
{
    owner.AddChildGadget(dialog);
    dialog->Throttle();
    dialog->Kill();
}

void RunModalDialog(App& app, Gadget* dialog)
{
    app.mGadgets += dialog;
    dialog->Throttle();
    dialog->Kill();
}

void DrawDialogBackdrop(Sprite& picture)
{
    gG.SetColor(kDim);
    gG.FillPage();
    gG.SetColor(kOpaqueWhite);
    picture.Center(kPageCentreX, kPageCentreY);
}
