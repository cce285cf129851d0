// ModalDialog: what every modal dialog of the game shares: it is run over the gadget that
// opens it until one of its buttons ends the run, and its drawing begins with the page under
// it dimmed to half and its picture in the middle of the page.
#pragma once

#include "core/Geometry.h"

class App;
class Gadget;
class Sprite;
class SpriteCover;

// Adds the dialog as a child of the owner and runs it until it ends its run. The dialog is
// killed afterwards (it may have killed itself), so one left open by a quit request is
// deleted with the owner's children.
void RunModalDialog(Gadget& owner, Gadget* dialog);
// The same over every screen: the dialog is one of the application's own gadgets.
void RunModalDialog(App& app, Gadget* dialog);
void DrawDialogBackdrop(Sprite& picture);
// The opaque cover of the dialog picture that DrawDialogBackdrop centres on the page, in page
// coordinates; `cover` keeps what it found of the picture.
Rect DialogCover(SpriteCover& cover, Sprite& picture);
