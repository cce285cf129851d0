// TextureSplatter: packs many small pictures into a few large textures, its pages. Each
// page keeps a tree of free areas; placing a picture takes a free leaf and splits the
// rest of it in two. Usable only when the display allows atlases, and only under the
// application object that initialised it.
#pragma once

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "core/Geometry.h"
#include "gfx/GraphicDevice.h"

class Texture;

class TextureSplatter : public GraphicDevice
{
public:
    // A node of a page's tree: a leaf is free space; a node with children holds a picture
    // at its top-left corner, and its children share the rest of its area.
    struct Node
    {
        Rect mRect;
        std::array<std::unique_ptr<Node>, 2> mChild;
    };

    struct SplatPage
    {
        std::unique_ptr<Texture> mTexture;
        int mWidth = 0;
        int mHeight = 0;
        Node mRoot;
        bool mLocked = false; // takes no new pictures
    };

    struct ForcedPageSize
    {
        int mPage; // counted from 0
        int mWidth;
        int mHeight;
    };

    TextureSplatter() = default;
    ~TextureSplatter() override;

    // Starts afresh with pages of width by height when atlases are allowed and the size
    // fits the display's largest texture; otherwise the splatter stays unusable.
    void Initialize(int width, int height);
    // Initialised, under the current application object.
    bool IsInitialized() const;
    void ForceTextureSize(int page, int width, int height);
    void Lock(bool locked);
    // Places a picture of width by height pixels and returns its page's texture, with the
    // place in texture coordinates in uv (left, top, right, bottom) when uv is given. Null
    // when the splatter is not usable or the picture is larger than a page can ever be.
    Texture* Splat(int width, int height, Rect* uv);
    // Frees every page and forced size; the splatter is unusable until initialised again.
    void Release() override;
    bool AddNewTexture();
    // Places the request (its width and height are the room needed) in the node's tree.
    bool CheckNode(Node* node, Rect request);

    std::vector<std::unique_ptr<SplatPage>> mPageList;
    Rect mLastSplat; // the free area the last request was placed in
    float mPageWidth = 0.0f;
    float mPageHeight = 0.0f;
    bool mInitialized = false;
    int mAppInstance = 0; // the application object's instance number when initialised
    std::vector<ForcedPageSize> mForcedSizeList;

private:
    // The size of the page with this number.
    std::pair<int, int> PageSize(int page) const;
    SplatPage* PlaceOnSomePage(Rect request);
};
