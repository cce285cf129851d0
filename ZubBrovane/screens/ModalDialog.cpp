// ModalDialog: the modal run and the dimmed page with the centred dialog picture.
#include "screens/ModalDialog.h"

#include <cmath>

#include "core/Color.h"
#include "gfx/Graphics.h"
#include "gfx/Sprite.h"
#include "shell/App.h"
#include "ui/Gadget.h"
#include "ui/SpriteCover.h"

namespace {
const Color kDim(0.0f, 0.0f, 0.0f, 0.5f);
const Color kOpaqueWhite(1.0f, 1.0f, 1.0f, 1.0f);
constexpr float kPageCentreX = Graphics::kPageWidth / 2.0f;
constexpr float kPageCentreY = Graphics::kPageHeight / 2.0f;
} // namespace

// The dialog is a child of the owner before its run begins, so it is part of the owner's gadgets
// for the whole run; the Kill after Throttle returns covers a dialog that ended its run without
// killing itself.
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

Rect DialogCover(SpriteCover& cover, Sprite& picture)
{
    Rect core = cover.Of(picture);
    // A picture in which the cover finds no opaque area hides nothing, so the empty rectangle is
    // returned.
    if (core.mWidth <= 0.0f || core.mHeight <= 0.0f)
        return Rect();
    // Centring puts the picture on a half pixel whenever the page centre minus half its size is
    // not whole: a width of 301 gives centreX - 150.5.
    float left = kPageCentreX - float(picture.mWidth) / 2.0f;
    float top = kPageCentreY - float(picture.mHeight) / 2.0f;
    Rect placed(left + core.mX, top + core.mY, core.mWidth, core.mHeight);
    // A picture placed on half pixels blends its edge pixels with the page.
    if (left != std::trunc(left) || top != std::trunc(top))
        placed =
            Rect(placed.mX + 1.0f, placed.mY + 1.0f, placed.mWidth - 2.0f, placed.mHeight - 2.0f);
    return placed;
}
