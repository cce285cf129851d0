// The profile dialog: the rows under the mouse, a click that makes a profile current and is
// saved at once, the delete question that every button ends, and deletion with the profile's
// folder.
#include <gtest/gtest.h>

#include <string>

#include "FrontEndApp.h"
#include "io/Registry.h"
#include "screens/PMDialog.h"

namespace {

// Fixture with profiles Ada, Bob and Cy; the delete cases show Cy, the last added, as current
// before any click.
class PMDialogTest : public testing::Test
{
protected:
    void SetUp() override
    {
        mApp.AddProfiles({"Ada", "Bob", "Cy"});
        mDialog = new PMDialog(&mApp);
        // Left open at the end, the dialog goes with the application.
        mApp.mGadgets += mDialog;
        mDialog->mDeleteOnCleanup = true;
    }
    // Reads the settings file afresh, read-only, so the answer shows what reached disk rather than
    // the manager's memory.
    std::string StoredCurrent()
    {
        Registry settings;
        settings.mReadOnly = true;
        settings.Open(mApp.mSettingsFile);
        return static_cast<const char*>(settings.GetString("CurrentProfile"));
    }
    // The Yes and No buttons count as shown only while both are children of the dialog.
    bool HasAnswers() const
    {
        return mDialog->mYesButton.mParent == mDialog && mDialog->mNoButton.mParent == mDialog;
    }

    FrontEndApp mApp{ZUB_RESOURCE_DIR};
    PMDialog* mDialog = nullptr;
};

TEST_F(PMDialogTest, RowsAreFoundByTheirHoverZones)
{
    // Nine more profiles make twelve rows, so row 11 exists for the case below the clipped list.
    for (int i = 0; i < 9; ++i)
        mApp.mProfileManager.AddProfile(Sprintf("P%d", i));
    struct Case
    {
        int mX, mY, mRow;
    };
    // The rows are 20 pixels tall from y 161, and x runs from 256 to 538 inclusive: 161 and 180
    // give row 0, 181 gives row 1, 220 gives row 2, 381 to 400 give row 11, and 160, 401, x 255
    // and x 539 hit nothing.
    const Case cases[] = {
        {256, 162, 0},
        {538, 180, 0},
        {256, 161, 0},
        {256, 181, 1},
        {400, 220, 2},
        {255, 170, -1},
        {539, 170, -1},
        {400, 160, -1},
        // The twelfth row lies below the clipped list but still reacts to the mouse.
        {400, 381, 11},
        {400, 401, -1},
    };
    for (const Case& c : cases)
    {
        mDialog->MouseMove(c.mX, c.mY);
        EXPECT_EQ(mDialog->mHoverRow, c.mRow) << c.mX << ", " << c.mY;
    }
}

TEST_F(PMDialogTest, AClickOnARowMakesItCurrentAndSavesTheChoiceAtOnce)
{
    // y 182 falls in row 1, which is Bob.
    mDialog->MouseMove(300, 182);
    mDialog->MouseDown(300, 182, 1);
    EXPECT_STREQ(mApp.mProfileManager.mCurrentProfile, "Bob");
    EXPECT_EQ(StoredCurrent(), "Bob") << "a closed window keeps the choice";

    // y 300 would be row 6, past the three rows present, so the click changes nothing.
    mDialog->MouseMove(300, 300);
    mDialog->MouseDown(300, 300, 1);
    EXPECT_STREQ(mApp.mProfileManager.mCurrentProfile, "Bob") << "a click beside the rows";
}

TEST_F(PMDialogTest, EveryButtonEndsTheDeleteQuestionAndOnlyYesDeletes)
{
    struct Case
    {
        const char* mName;
        Button PMDialog::*mAnswer;
        const char* mCurrent;
        int mCount;
        bool mClosed;
        bool mAskedAgain;
    };
    // The cases share one dialog in this order; YES comes last because it removes Cy, leaving two
    // profiles with Ada current.
    const Case cases[] = {
        {"NO", &PMDialog::mNoButton, "Cy", 3, false, false},
        {"OK closes without deleting", &PMDialog::mOkButton, "Cy", 3, true, false},
        {"Delete asks again", &PMDialog::mDeleteButton, "Cy", 3, false, true},
        {"YES deletes the current profile", &PMDialog::mYesButton, "Ada", 2, false, false},
    };
    for (const Case& c : cases)
    {
        mDialog->Notify(&mDialog->mDeleteButton);
        ASSERT_TRUE(mDialog->mDeleteMode) << c.mName;
        EXPECT_TRUE(HasAnswers()) << c.mName;
        mDialog->Notify(&(mDialog->*c.mAnswer));
        EXPECT_EQ(mDialog->mDeleteMode, c.mAskedAgain) << c.mName;
        EXPECT_EQ(HasAnswers(), c.mAskedAgain) << c.mName;
        EXPECT_STREQ(mApp.mProfileManager.mCurrentProfile, c.mCurrent) << c.mName;
        EXPECT_EQ(mApp.mProfileManager.mProfiles.mCount, c.mCount) << c.mName;
        EXPECT_EQ(mDialog->mKilled, c.mClosed) << c.mName;
        // OK kills the dialog and Delete leaves the question open, so both are undone before the
        // next case asks again.
        mDialog->mKilled = false;
        mDialog->LeaveDeleteMode();
    }
}

TEST_F(PMDialogTest, DeletingAProfileDeletesItsFolderAndSavesTheList)
{
    // The written record makes a Cy folder under Profiles, the single entry checked next.
    mApp.WriteRecord("Medals1=1\r\n");
    ASSERT_EQ(mApp.mFolder.Entries("Profiles"), std::vector<std::string>{"Cy"});
    mDialog->Notify(&mDialog->mDeleteButton);
    mDialog->Notify(&mDialog->mYesButton);
    EXPECT_TRUE(mApp.mFolder.Entries("Profiles").empty()) << "the record goes with its folder";
    EXPECT_EQ(StoredCurrent(), "Ada");
}

TEST_F(PMDialogTest, ARowClickedDuringTheQuestionIsTheOneItNames)
{
    mDialog->Notify(&mDialog->mDeleteButton);
    // y 165 is row 0, Ada: the click keeps the question open and points it at Ada, so YES removes
    // her and Bob comes first.
    mDialog->MouseMove(300, 165);
    mDialog->MouseDown(300, 165, 1);
    EXPECT_TRUE(mDialog->mDeleteMode);
    mDialog->Notify(&mDialog->mYesButton);
    EXPECT_EQ(mApp.mProfileManager.mProfiles.mCount, 2);
    EXPECT_STREQ(mApp.mProfileManager.GetProfile(0), "Bob") << "Ada was the one deleted";
}

} // namespace
