// The recording gadget.
#include "RecordingGadget.h"

namespace {
// Entry arguments as " x,y", or " x,y,button" below: MouseDown(3, 4, 1) on a gadget tagged a logs
// "a:down 3,4,1".
std::string Args(int x, int y)
{
    return " " + std::to_string(x) + "," + std::to_string(y);
}

std::string Args(int x, int y, int button)
{
    return Args(x, y) + "," + std::to_string(button);
}
} // namespace

// The log is held by reference, so it must outlive the gadget; every entry this gadget writes
// starts with `name` and a colon.
RecordingGadget::RecordingGadget(std::string name, std::vector<std::string>& log, Rect rect)
    : mTag(std::move(name)), mLog(log)
{
    Size(rect);
}

RecordingGadget::~RecordingGadget()
{
    // Lets a test see that the gadget was deleted, when it has handed over a flag through
    // mDestroyed.
    if (mDestroyed)
        *mDestroyed = true;
}

void RecordingGadget::Log(const std::string& what)
{
    mLog.push_back(mTag + ":" + what);
}

// Keeps this gadget's entries that contain `text` anywhere, tag included, and returns them without
// the tag: text "down" turns "a:down 3,4,1" into "down 3,4,1".
std::vector<std::string> RecordingGadget::Entries(const std::string& text) const
{
    std::vector<std::string> out;
    std::string prefix = mTag + ":";
    for (const std::string& e : mLog)
        if (e.compare(0, prefix.size(), prefix) == 0 && e.find(text) != std::string::npos)
            out.push_back(e.substr(prefix.size()));
    return out;
}

void RecordingGadget::Update()
{
    Log("update");
}
void RecordingGadget::MouseMove(int x, int y)
{
    Log("move" + Args(x, y));
}
void RecordingGadget::MouseDown(int x, int y, int b)
{
    Log("down" + Args(x, y, b));
}
void RecordingGadget::MouseDoubleClick(int x, int y, int b)
{
    Log("double" + Args(x, y, b));
}
void RecordingGadget::MouseUp(int x, int y, int b)
{
    Log("up" + Args(x, y, b));
}
void RecordingGadget::StartDrag(int x, int y)
{
    Log("startdrag" + Args(x, y));
}
void RecordingGadget::Drag(int x, int y)
{
    Log("drag" + Args(x, y));
}
void RecordingGadget::FinishDrag(int x, int y)
{
    Log("finishdrag" + Args(x, y));
}
void RecordingGadget::Enter()
{
    Log("enter");
}
void RecordingGadget::Leave()
{
    Log("leave");
}
void RecordingGadget::KeyDown(int key)
{
    Log("keydown " + std::to_string(key));
}
void RecordingGadget::KeyUp(int key)
{
    Log("keyup " + std::to_string(key));
}
void RecordingGadget::Char(int c)
{
    Log("char " + std::to_string(c));
}
void RecordingGadget::Notify(void*)
{
    Log("notify");
}

// Unlike Entries, searches the entries of every tag and keeps them whole, tags included.
std::vector<std::string> Matching(const std::vector<std::string>& log, const std::string& piece)
{
    std::vector<std::string> out;
    for (const std::string& e : log)
        if (e.find(piece) != std::string::npos)
            out.push_back(e);
    return out;
}
