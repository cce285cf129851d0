// Picking level pieces: for each kind, which pixels lie on a piece built from a level record,
// at its edges, beside it, under band cuts and whole cuts, hidden or not. The strips begin a
// hundredth of their width after their first point, as every textured strip does, so a
// straight piece's first row of pixels is the one after its top point.
#include <gtest/gtest.h>

#include <string>

#include "CaseName.h"
#include "PieceApp.h"
#include "game/GameObject.h"
#include "game/Rope.h"

namespace {

// Listed in the order Apply handles them; BandLongAgo makes Band1's cut and then lets many updates
// pass.
enum class Cut
{
    None,
    Band1,
    Band2,
    BandLongAgo,
    Whole,
    Hidden
};

// One pick check: the record's kind and points, the damage done first, a screen pixel and whether
// Pick must accept it. For the girder from (100,200) to (300,200), 16 thick, rows 193 and 207 pick
// while 191 and 208 miss, and column 299 picks while 300 misses.
struct PickCase
{
    const char* mName;
    // Written into the record's id line as a number.
    int mType;
    // Inserted verbatim after points=, so it must be a list of (x,y) pairs the level reader
    // accepts.
    const char* mPoints;
    Cut mCut;
    int mX, mY;
    bool mPicked;
};

// Band cuts take out this rectangle.
const Rect kCutRect(180, 90, 40, 130);

// Girders: (100,200)-(300,200), 16 thick; diagonal (100,300)-(300,200); the corner
// (100,300)-(200,200)-(300,300) straight and smooth.
// Ladder: (100,50)-(130,250), 32 wide at x 100. Wall: (200,100)-(200,300), 16 wide.
// Rope: (300,50)-(300,450), 8 wide from y 57; chain the same points, 12 wide from y 56.
const PickCase kCases[] = {
    {"girder middle", PieceType::Girder, "(100,200),(300,200)", Cut::None, 200, 200, true},
    {"girder top row", PieceType::Girder, "(100,200),(300,200)", Cut::None, 200, 193, true},
    {"girder above", PieceType::Girder, "(100,200),(300,200)", Cut::None, 200, 191, false},
    {"girder bottom edge", PieceType::Girder, "(100,200),(300,200)", Cut::None, 200, 208, false},
    {"girder last column", PieceType::Girder, "(100,200),(300,200)", Cut::None, 299, 207, true},
    {"girder right edge", PieceType::Girder, "(100,200),(300,200)", Cut::None, 300, 200, false},
    {"girder before its start", PieceType::Girder, "(100,200),(300,200)", Cut::None, 100, 200,
     false},
    {"girder in cut 1", PieceType::Girder, "(100,200),(300,200)", Cut::Band1, 200, 200, false},
    {"girder beside cut 1", PieceType::Girder, "(100,200),(300,200)", Cut::Band1, 170, 200, true},
    {"girder in cut 2", PieceType::Girder, "(100,200),(300,200)", Cut::Band2, 200, 200, false},
    {"girder in a cut long dissolved", PieceType::Girder, "(100,200),(300,200)", Cut::BandLongAgo,
     200, 200, false},
    {"girder whole cut", PieceType::Girder, "(100,200),(300,200)", Cut::Whole, 200, 200, false},
    {"diagonal girder on its line", PieceType::Girder, "(100,300),(300,200)", Cut::None, 200, 250,
     true},
    {"diagonal girder corner of its bounds", PieceType::Girder, "(100,300),(300,200)", Cut::None,
     110, 210, false},
    {"corner girder on its straight line", PieceType::Girder, "(100,300),(200,200),(300,300)",
     Cut::None, 150, 250, true},
    {"corner girder off its straight line", PieceType::Girder, "(100,300),(200,200),(300,300)",
     Cut::None, 131, 250, false},
    {"ladder middle", PieceType::Ladder, "(100,50),(130,250)", Cut::None, 100, 150, true},
    {"ladder left column", PieceType::Ladder, "(100,50),(130,250)", Cut::None, 85, 150, true},
    {"ladder right edge", PieceType::Ladder, "(100,50),(130,250)", Cut::None, 116, 150, false},
    {"ladder at its second point's old x", PieceType::Ladder, "(100,50),(130,250)", Cut::None, 130,
     240, false},
    {"ladder first row", PieceType::Ladder, "(100,50),(130,250)", Cut::None, 100, 51, true},
    {"ladder last row", PieceType::Ladder, "(100,50),(130,250)", Cut::None, 100, 249, true},
    {"ladder below", PieceType::Ladder, "(100,50),(130,250)", Cut::None, 100, 250, false},
    {"ladder in a band cut", PieceType::Ladder, "(200,50),(200,250)", Cut::Band1, 200, 150, false},
    {"ladder whole cut", PieceType::Ladder, "(100,50),(130,250)", Cut::Whole, 100, 150, false},
    {"wall top-left corner", PieceType::Wall, "(200,100),(200,300)", Cut::None, 192, 100, true},
    {"wall bottom-right pixel", PieceType::Wall, "(200,100),(200,300)", Cut::None, 207, 299, true},
    {"wall right edge", PieceType::Wall, "(200,100),(200,300)", Cut::None, 208, 200, false},
    {"wall left of it", PieceType::Wall, "(200,100),(200,300)", Cut::None, 191, 200, false},
    {"wall bottom edge", PieceType::Wall, "(200,100),(200,300)", Cut::None, 200, 300, false},
    {"wall ignores band cuts", PieceType::Wall, "(200,100),(200,300)", Cut::Band1, 200, 200, true},
    {"wall whole cut", PieceType::Wall, "(200,100),(200,300)", Cut::Whole, 200, 200, false},
    {"wall upside down", PieceType::Wall, "(200,300),(200,100)", Cut::None, 200, 200, false},
    {"rope line", PieceType::Rope, "(300,50),(300,450)", Cut::None, 300, 200, true},
    {"rope left margin", PieceType::Rope, "(300,50),(300,450)", Cut::None, 290, 200, true},
    {"rope beyond the left margin", PieceType::Rope, "(300,50),(300,450)", Cut::None, 289, 200,
     false},
    {"rope right margin", PieceType::Rope, "(300,50),(300,450)", Cut::None, 309, 200, true},
    {"rope beyond the right margin", PieceType::Rope, "(300,50),(300,450)", Cut::None, 310, 200,
     false},
    {"rope beside its cap", PieceType::Rope, "(300,50),(300,450)", Cut::None, 300, 57, false},
    {"rope first row", PieceType::Rope, "(300,50),(300,450)", Cut::None, 300, 58, true},
    {"rope last row", PieceType::Rope, "(300,50),(300,450)", Cut::None, 300, 449, true},
    {"rope below", PieceType::Rope, "(300,50),(300,450)", Cut::None, 300, 450, false},
    {"rope ignores band cuts", PieceType::Rope, "(200,50),(200,450)", Cut::Band1, 200, 200, true},
    {"hidden rope", PieceType::Rope, "(300,50),(300,450)", Cut::Hidden, 300, 200, true},
    {"rope whole cut", PieceType::Rope, "(300,50),(300,450)", Cut::Whole, 300, 200, false},
    {"chain left margin", PieceType::Chain, "(300,50),(300,450)", Cut::None, 288, 200, true},
    {"chain beyond the left margin", PieceType::Chain, "(300,50),(300,450)", Cut::None, 287, 200,
     false},
    {"chain right margin", PieceType::Chain, "(300,50),(300,450)", Cut::None, 311, 200, true},
    {"chain beyond the right margin", PieceType::Chain, "(300,50),(300,450)", Cut::None, 312, 200,
     false},
    {"chain first row", PieceType::Chain, "(300,50),(300,450)", Cut::None, 300, 57, true},
    {"chain whole cut", PieceType::Chain, "(300,50),(300,450)", Cut::Whole, 300, 200, false},
    {"bomb", PieceType::Bomb, "(300,300)", Cut::None, 300, 300, false},
    {"single-point girder", PieceType::Girder, "(300,300)", Cut::None, 300, 300, false},
};

// Both band cuts use kCutRect, which holds the pixel (200,200) that the band cases test; the
// girder case at (170,200) shows a pixel beside it still picks.
void Apply(Cut cut, GameObject& piece)
{
    switch (cut)
    {
    case Cut::None: break;
    case Cut::Band1: piece.Disintegrate1(kCutRect); break;
    case Cut::Band2: piece.Disintegrate2(kCutRect); break;
    // Ten dissolve spans of updates after the cut leave its dissolve long over, and the table
    // still expects the cut pixel unpicked.
    case Cut::BandLongAgo:
        piece.Disintegrate1(kCutRect);
        for (int i = 0; i < 10 * GameObject::kDissolveTicks; ++i)
            piece.Update();
        break;
    // Marks the whole piece dissolved with no timing; every kind in the table then refuses the
    // pixel it tests.
    case Cut::Whole: piece.mDisintegrated = true; break;
    // The cast holds only for rope pieces, so Hidden must be paired with PieceType::Rope, as its
    // one table case is; that hidden rope is still expected to pick.
    case Cut::Hidden: static_cast<Rope&>(piece).mHidden = true; break;
    }
}

// Each case gets a fresh fixture, so each level holds just its one piece; mApp is declared first,
// so it is built before mLevel and destroyed after it.
class PiecePickTest : public testing::TestWithParam<PickCase>
{
protected:
    PieceApp mApp;
    LoadedPieces mLevel;
};

TEST_P(PiecePickTest, PicksExactlyThePixelsOnThePiece)
{
    const PickCase& c = GetParam();
    // For the first girder case this gives GameObjectCount=1, then Object[1].id= with the girder
    // kind's number, then Object[1].points=(100,200),(300,200), each line ending in a newline.
    std::string text = "GameObjectCount=1\nObject[1].id=" + std::to_string(c.mType) +
        "\nObject[1].points=" + c.mPoints + "\n";
    mLevel.Load(text);
    // Stops the case if the record did not load as exactly one piece, before At(0) is used.
    ASSERT_EQ(mLevel.Count(), 1);
    GameObject* piece = mLevel.At(0);
    Apply(c.mCut, *piece);
    // All cases share this one test, so the case name and pixel go into the failure message.
    EXPECT_EQ(piece->Pick(c.mX, c.mY), c.mPicked) << c.mName << " at " << c.mX << "," << c.mY;
}

// Runs the test once per kCases entry, with CaseName<PickCase> naming each instance.
INSTANTIATE_TEST_SUITE_P(Kinds, PiecePickTest, testing::ValuesIn(kCases), CaseName<PickCase>);

TEST_F(PiecePickTest, ASmoothGirderFollowsItsCurveInsteadOfTheCorner)
{
    // No id line here, only smooth=true and the corner's three points; the table's corner girder
    // picks (150,250) on its straight line, so missing that pixel here shows the curve is
    // followed.
    const std::string text = "GameObjectCount=1\nObject[1].smooth=true\n"
                             "Object[1].points=(100,300),(200,200),(300,300)\n";
    mLevel.Load(text);
    ASSERT_EQ(mLevel.Count(), 1);
    GameObject* girder = mLevel.At(0);
    // Halfway along its first segment the curve has reached only x 131.25 at y 250, and at
    // x 150 it is already up at y 228.
    EXPECT_TRUE(girder->Pick(131, 250));
    EXPECT_TRUE(girder->Pick(150, 228));
    EXPECT_FALSE(girder->Pick(150, 250));
    // The middle point still picks, so smoothing keeps the piece on it.
    EXPECT_TRUE(girder->Pick(200, 200));
}

} // namespace
