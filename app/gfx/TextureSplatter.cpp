// Page making, the free-area tree and placing pictures on pages.
#include "gfx/TextureSplatter.h"

#include <tuple>
#include <utility>

#include "core/Math.h"
#include "core/RunState.h"
#include "gfx/Graphics.h"
#include "gfx/Image.h"
#include "gfx/Texture.h"

namespace {

// One spare column and row at the right and bottom of every picture, so neighbours on a
// page never touch.
constexpr float kSpare = 1.0f;

int CurrentAppInstance()
{
    const RunState* run = RunState::Current();
    return run ? run->mInstanceNumber : 0;
}

} // namespace

// Dropping the pages here also destroys their textures, since each page owns its texture.
TextureSplatter::~TextureSplatter()
{
    Release();
}

// Pages from an earlier setup are dropped first. When splatting is off or a page would exceed the
// display's largest texture, the splatter stays uninitialized, so AddNewTexture fails and Splat
// returns null.
void TextureSplatter::Initialize(int width, int height)
{
    Release();
    RecoverMe();
    mAppInstance = CurrentAppInstance();
    mInitialized = false;
    if (!gG.mSplatEnabled || float(width) > gG.mMaxTextureWidth ||
        float(height) > gG.mMaxTextureHeight)
        return;
    mPageWidth = float(width);
    mPageHeight = float(height);
    mInitialized = true;
}

// A splatter set up under an earlier run instance counts as uninitialized; with no current run,
// only the flag counts.
bool TextureSplatter::IsInitialized() const
{
    const RunState* run = RunState::Current();
    return mInitialized && (!run || run->mInstanceNumber == mAppInstance);
}

// Entries are only appended: PageSize takes the last one for a page, so a later call for the same
// page wins.
void TextureSplatter::ForceTextureSize(int page, int width, int height)
{
    mForcedSizeList.push_back(ForcedPageSize{page, width, height});
}

void TextureSplatter::Lock(bool locked)
{
    for (auto& page : mPageList)
        page->mLocked = locked;
}

std::pair<int, int> TextureSplatter::PageSize(int page) const
{
    std::pair<int, int> size(Trunc(mPageWidth), Trunc(mPageHeight));
    for (const ForcedPageSize& forced : mForcedSizeList)
        if (forced.mPage == page)
            size = {forced.mWidth, forced.mHeight};
    return size;
}

// The new page's size comes from its index, so forced sizes apply to the page they name. Its
// texture is uploaded from a blank picture, and its free tree starts as one leaf covering the
// whole page.
bool TextureSplatter::AddNewTexture()
{
    if (!IsInitialized())
        return false;
    auto page = std::make_unique<SplatPage>();
    std::tie(page->mWidth, page->mHeight) = PageSize(static_cast<int>(mPageList.size()));
    Image blank;
    blank.MakeBlank(page->mWidth, page->mHeight, true);
    page->mTexture = std::make_unique<Texture>(&blank);
    page->mRoot.mRect = Rect(0.0f, 0.0f, float(page->mWidth), float(page->mHeight));
    mPageList.push_back(std::move(page));
    return true;
}

// A node with children is a place already given out; only its two children hold free space. The
// first leaf that fits, searched depth first, becomes the picture's place and splits its leftover
// in two. Example: a 256 by 256 leaf and a 65 by 33 request leave 191 and 223: the strip right of
// the picture is 191 by 33, the rest below is 256 by 223.
bool TextureSplatter::CheckNode(Node* node, Rect request)
{
    if (node->mChild[0])
        return CheckNode(node->mChild[0].get(), request) ||
            CheckNode(node->mChild[1].get(), request);
    const Rect& r = node->mRect;
    if (r.mWidth < request.mWidth || r.mHeight < request.mHeight)
        return false;
    mLastSplat = r;
    const float restW = r.mWidth - request.mWidth;
    const float restH = r.mHeight - request.mHeight;
    node->mChild[0] = std::make_unique<Node>();
    node->mChild[1] = std::make_unique<Node>();
    // The smaller leftover becomes a strip beside the picture, the larger one the rest.
    if (Trunc(restW) <= Trunc(restH))
    {
        node->mChild[0]->mRect = Rect(r.mX + request.mWidth, r.mY, restW, request.mHeight);
        node->mChild[1]->mRect = Rect(r.mX, r.mY + request.mHeight, r.mWidth, restH);
    }
    else
    {
        node->mChild[0]->mRect = Rect(r.mX, r.mY + request.mHeight, request.mWidth, restH);
        node->mChild[1]->mRect = Rect(r.mX + request.mWidth, r.mY, restW, r.mHeight);
    }
    return true;
}

// Existing unlocked pages are tried in the order they were made.
TextureSplatter::SplatPage* TextureSplatter::PlaceOnSomePage(Rect request)
{
    for (auto& page : mPageList)
        if (!page->mLocked && CheckNode(&page->mRoot, request))
            return page.get();
    // A new page is made only when it can take the request; a request larger than a page
    // would otherwise make pages without end.
    const auto [width, height] = PageSize(static_cast<int>(mPageList.size()));
    if (request.mWidth > float(width) || request.mHeight > float(height) || !AddNewTexture())
        return nullptr;
    SplatPage* page = mPageList.back().get();
    // The fresh root covers a page just shown to be large enough, so this placement cannot fail.
    CheckNode(&page->mRoot, request);
    return page;
}

// The place includes the spare column and row, but the coordinates cover only width by height.
// Example: at (64, 0) on a 256-wide page with width 31, u runs from 0.25 to 95/256.
Texture* TextureSplatter::Splat(int width, int height, Rect* uv)
{
    if (!IsInitialized())
        return nullptr;
    SplatPage* page =
        PlaceOnSomePage(Rect(0.0f, 0.0f, float(width) + kSpare, float(height) + kSpare));
    if (!page)
        return nullptr;
    if (uv)
    {
        const float w = float(page->mWidth);
        const float h = float(page->mHeight);
        const float x = mLastSplat.mX;
        const float y = mLastSplat.mY;
        *uv = Rect(x / w, y / h, (x + float(width)) / w, (y + float(height)) / h);
    }
    return page->mTexture.get();
}

// Forced sizes are cleared only when the splatter was initialized.
void TextureSplatter::Release()
{
    if (!mInitialized)
        return;
    mPageList.clear();
    mForcedSizeList.clear();
    mInitialized = false;
}
