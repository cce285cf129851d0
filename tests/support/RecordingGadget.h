// RecordingGadget: a gadget that writes every hook it receives into a shared log as
// "name:hook args", for tests of routing, hover, drags, keys and notifications.
#pragma once

#include <string>
#include <vector>

#include "ui/Gadget.h"

class RecordingGadget : public Gadget
{
public:
    RecordingGadget(std::string name, std::vector<std::string>& log, Rect rect);
    ~RecordingGadget() override;

    void Update() override;
    void MouseMove(int x, int y) override;
    void MouseDown(int x, int y, int button) override;
    void MouseDoubleClick(int x, int y, int button) override;
    void MouseUp(int x, int y, int button) override;
    void StartDrag(int x, int y) override;
    void Drag(int x, int y) override;
    void FinishDrag(int x, int y) override;
    void Enter() override;
    void Leave() override;
    void KeyDown(int key) override;
    void KeyUp(int key) override;
    void Char(int c) override;
    void Notify(void* sender) override;

    // Set when the destructor ran (the flag outlives the gadget).
    bool* mDestroyed = nullptr;
    // The log entries, without "name:", that contain text.
    std::vector<std::string> Entries(const std::string& text = "") const;

protected:
    void Log(const std::string& what);

    std::string mTag;
    std::vector<std::string>& mLog;
};

// The entries of a log whose text contains the given piece.
std::vector<std::string> Matching(const std::vector<std::string>& log, const std::string& piece);
