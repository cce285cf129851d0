// HighScoreList: insertion with its tie rule, and the rows' round trip through the file.
#include "io/HighScoreList.h"

#include "io/Registry.h"

#include <algorithm>
#include <string>

namespace {

// Bytes below this value, the control bytes, and the byte kDelete are dropped from names read from
// the file by PrintableName.
constexpr unsigned char kFirstPrintable = 32;
constexpr unsigned char kDelete = 127;

// Load and Save must build the same keys: row 0 is NAME0 and SCORE0, row 12 is NAME12 and SCORE12.
std::string NameKey(int index)
{
    return "NAME" + std::to_string(index);
}
std::string ScoreKey(int index)
{
    return "SCORE" + std::to_string(index);
}

// A name as the table can show it: without control bytes.
String PrintableName(const char* name)
{
    std::string printable;
    for (const char* p = name; *p; ++p)
    {
        unsigned char byte = static_cast<unsigned char>(*p);
        if (byte >= kFirstPrintable && byte != kDelete)
            printable += *p;
    }
    return printable.c_str();
}

} // namespace

HighScoreList::HighScoreList() = default;

HighScoreList::~HighScoreList() = default;

void HighScoreList::SetScoreCount(int n)
{
    // A zero or negative n leaves the table with no rows, so AddScore and IsHighScore then do
    // nothing.
    mSlots.assign(n > 0 ? static_cast<std::size_t>(n) : 0, HighScoreSlot());
}

void HighScoreList::AddScore(String name, int score)
{
    for (std::size_t i = 0; i < mSlots.size(); ++i)
    {
        // Slots whose score is at least the new one are passed over, so a tie goes below the
        // existing rows. For scores 50,40,40,10, adding 40 lands at index 3 and 10 falls off.
        if (mSlots[i].mScore >= score)
            continue;
        // Shifts rows down from the bottom up, overwriting the last row, so exactly one row is
        // lost.
        for (std::size_t j = mSlots.size() - 1; j > i; --j)
            mSlots[j] = mSlots[j - 1];
        mSlots[i].mName = name;
        mSlots[i].mScore = score;
        return;
    }
}

bool HighScoreList::IsHighScore(int score) const
{
    // Uses the same strict comparison as AddScore, so it agrees with AddScore on every tie.
    for (const HighScoreSlot& slot : mSlots)
        if (slot.mScore < score)
            return true;
    return false;
}

String HighScoreList::GetName(int index) const
{
    if (index < 0 || index >= static_cast<int>(mSlots.size()))
        return String();
    return mSlots[static_cast<std::size_t>(index)].mName;
}

int HighScoreList::GetScore(int index) const
{
    if (index < 0 || index >= static_cast<int>(mSlots.size()))
        return 0;
    return mSlots[static_cast<std::size_t>(index)].mScore;
}

void HighScoreList::SetName(int index, String name)
{
    if (index < 0 || index >= static_cast<int>(mSlots.size()))
        return;
    mSlots[static_cast<std::size_t>(index)].mName = name;
}

void HighScoreList::Load(String file)
{
    mFileName = file;
    Registry store;
    store.Open(mFileName);
    for (std::size_t i = 0; i < mSlots.size(); ++i)
    {
        int index = static_cast<int>(i);
        std::string name = NameKey(index);
        std::string score = ScoreKey(index);
        // A key absent from the file leaves that slot as it was, so a short file keeps the rows it
        // does not mention.
        if (store.GetEntry(name.c_str()))
            mSlots[i].mName = PrintableName(store.GetString(name.c_str()));
        if (store.GetEntry(score.c_str()))
            mSlots[i].mScore = std::max(store.GetInt(score.c_str()), 0);
    }
    store.Close();
    // The file's order is not trusted, and AddScore relies on descending order to place a row.
    std::stable_sort(
        mSlots.begin(), mSlots.end(),
        [](const HighScoreSlot& a, const HighScoreSlot& b) { return a.mScore > b.mScore; });
}

void HighScoreList::Save()
{
    Registry store;
    store.Open(mFileName);
    for (std::size_t i = 0; i < mSlots.size(); ++i)
    {
        int index = static_cast<int>(i);
        store.SetString(NameKey(index).c_str(), mSlots[i].mName);
        store.SetInt(ScoreKey(index).c_str(), mSlots[i].mScore);
    }
    store.Close();
}
