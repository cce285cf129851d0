// RScript: the small script runner behind scripted actors. A script is a text of statements
// ended by ';' (calls such as RunTo(320), numbers, quoted texts), run a step at a time, one
// step per update of its owner: a step runs statements until one yields or sleeps. The owner
// carries out the calls through its RScriptCallback, and halts the script while it waits.
#pragma once

#include <array>

#include "core/String.h"
#include "io/IOBuffer.h"

namespace Scripting {

// What an owner derives from to carry out a script's calls. It is never deleted through
// this interface, so its destructor is protected and not virtual.
class RScriptCallback
{
public:
    // A call of the script with its evaluated arguments; the value becomes the call's value.
    virtual String RScript_EvaluateFunction(String name, int argc, String* argv);

protected:
    ~RScriptCallback() = default;
};

class RScript
{
public:
    // What an element of a script is; the first kind that fits, in this order of testing:
    // number, text, yield, a sleep call, any other call, anything else.
    enum ElementKind : int
    {
        Call = 0,
        Number = 1,
        Yield = 2,
        Sleep = 3,
        Text = 4,
        Other = 5
    };

    RScript() = default;
    virtual ~RScript() = default;
    RScript(const RScript&) = delete;
    RScript& operator=(const RScript&) = delete;

    // Borrowed: carries out every call but sleep; without one a call is worth "0".
    void SetCallback(RScriptCallback* callback) { mCallback = callback; }
    // A copy of the text becomes the script, read from its beginning.
    void SetStringSource(const char* text);
    // One step: nothing while halted, one count of a sleep while asleep, else statements up
    // to the first that yields or sleeps, an empty one or the end of the text.
    void Update();
    // The value of one statement or argument, with its effects; see ClassifyElement.
    String ProcessScriptElement(String element);
    // The kind of an element whose surrounding spaces are gone.
    int ClassifyElement(String element);
    // The script's own calls: sleep(n) sleeps n steps and ends the step. Always "0".
    virtual String RScript_EvaluateFunction(String name, int argc, String* argv);

    // The script text; its read position is the next statement. The owner rewinds it.
    IOBuffer mSource;
    RScriptCallback* mCallback = nullptr;
    // Ends the current step after this statement; cleared at the start of every step.
    bool mYield = false;
    // While not 0 steps run nothing: the owner raises it to wait for something.
    int mHalt = 0;
    // Steps still to skip.
    int mSleep = 0;

    // One call takes this many arguments; any after them are ignored unevaluated.
    static constexpr int kMostArguments = 256;
    // A script that rewinds itself without ever yielding would loop for ever inside one
    // update; a step ends after this many statements whatever they did.
    static constexpr int kMostStatementsPerStep = 1000;
    // Each level of calls inside calls keeps its own table of arguments on the stack; a call
    // nested deeper than this is not made and is worth nothing, so no text can exhaust it.
    static constexpr int kDeepestCall = 32;

private:
    using Arguments = std::array<String, kMostArguments>;

    // Evaluates the arguments of a call, then makes it: a sleep call through the script's own
    // handler, any other through the callback.
    String EvaluateCall(String element, int kind);
    // Evaluates the arguments of a call element, left to right, into `argv`; their count.
    int EvaluateArguments(String element, Arguments& argv);

    // Calls under way inside one another.
    int mDepth = 0;
};

} // namespace Scripting
