// The script runner: which statements each step runs (calls made arguments first, quoted
// texts whole, yields and sleeps ending the step, halts freezing it), how elements are told
// apart, and the bounds that keep a hostile script from writing past the argument table,
// exhausting the stack or looping for ever inside one update.
#include "shell/RScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CaseName.h"

namespace {

using Scripting::RScript;
using Scripting::RScriptCallback;

// Notes every call as name[arg|arg], answers g with "G" and its arguments and n with its first
// argument, and anything else with "ignored". Halt() waits
// as a scripted actor does; Restart() rewinds the script and lets the step go on.
class LoggingCallback : public RScriptCallback
{
public:
    // Keeps the script by reference so a call can change its halt, sleep, yield and source while
    // the step is still running.
    explicit LoggingCallback(RScript& script) : mScript(script) {}

    String RScript_EvaluateFunction(String name, int argc, String* argv) override
    {
        // Arguments are joined with '|', so B(1,2) logs "B[1|2]". An empty argument text leaves an
        // empty slot between bars.
        std::string call = std::string(name) + "[";
        std::string joined;
        for (int i = 0; i < argc; ++i)
            joined += (i ? "|" : "") + std::string(argv[i]);
        mCalls.push_back(call + joined + "]");
        if (name == "Halt")
        {
            // Halt raises mHalt and sets mYield, so the current step ends after this call. The
            // "halted script runs nothing" case shows every later step staying empty while mHalt
            // is nonzero.
            ++mScript.mHalt;
            mScript.mYield = true;
        }
        if (name == "Restart")
        {
            // Restart rewinds the source and clears halt, sleep and yield, so the same Update
            // reads on from the start. With "A();yield;Restart();" step two logs "Restart[] A[]"
            // and then stops at the yield.
            mScript.mSource.SeekBeginning();
            mScript.mHalt = 0;
            mScript.mSleep = 0;
            mScript.mYield = false;
        }
        // g answers "G" plus its joined arguments, so g(1) gives "G1". This lets a test see a
        // nested result become the outer call's argument, as in f[G1|a;b,c].
        if (name == "g")
            return String(("G" + joined).c_str());
        // n hands back its first argument, which feeds a sleep count through a call: sleep(n(2)).
        if (name == "n" && argc > 0)
            return argv[0];
        // Any other name answers "ignored", which shows wherever a result is used, e.g. f((2))
        // logs f[ignored].
        return "ignored";
    }

    RScript& mScript;
    std::vector<std::string> mCalls;
};

// Members are built in declaration order, so mScript exists before mCallback's initializer binds a
// reference to it.
struct Scripted
{
    explicit Scripted(const char* text)
    {
        mScript.SetCallback(&mCallback);
        mScript.SetStringSource(text);
    }
    // The calls one step made, joined by spaces.
    std::string Step()
    {
        // The log is cleared first, so the result holds only this Update's calls; an empty string
        // means the step called nothing.
        mCallback.mCalls.clear();
        mScript.Update();
        std::string joined;
        for (const std::string& call : mCallback.mCalls)
            joined += (joined.empty() ? "" : " ") + call;
        return joined;
    }

    RScript mScript;
    LoggingCallback mCallback{mScript};
};

struct StepCase
{
    const char* mName;
    const char* mScript;
    // What each step in turn calls.
    std::vector<std::string> mSteps;
};

class RScriptSteps : public testing::TestWithParam<StepCase>
{};

TEST_P(RScriptSteps, EachStepMakesTheCallsOfItsStatements)
{
    const StepCase& c = GetParam();
    Scripted s(c.mScript);
    // Only the listed steps are checked. A trailing "" in a case asserts that one further step
    // calls nothing.
    for (size_t i = 0; i < c.mSteps.size(); ++i)
        EXPECT_EQ(s.Step(), c.mSteps[i]) << "step " << i + 1;
}

// A worked case: "sleep(3)" gives four empty steps, the sleep's own step plus three skipped ones,
// and RunTo runs on the fifth. Likewise "f(1,,2);f();" gives "f[1] f[]": the arguments stop at the
// first empty one, and no step break follows.
INSTANTIATE_TEST_SUITE_P(
    Statements, RScriptSteps,
    testing::Values(
        StepCase{"a call gets its name and its number", "RunTo(320);", {"RunTo[320]", ""}},
        StepCase{"without a yield every statement runs in one step",
                 "A();B(1,2);C();",
                 {"A[] B[1|2] C[]", ""}},
        StepCase{"nested calls come first and quoted text keeps its separators",
                 "f(g(1), \"a;b,c\");h();",
                 {"g[1] f[G1|a;b,c] h[]"}},
        StepCase{"a yield ends the step", "A();yield;B();", {"A[]", "B[]", ""}},
        StepCase{"yield is known in any case", "A();YiElD;B();", {"A[]", "B[]"}},
        StepCase{"a yield among the arguments ends the step after the call",
                 "f(yield);g();",
                 {"f[]", "g[]"}},
        StepCase{"a sleep skips the next n steps",
                 "sleep(3);RunTo(5);",
                 {"", "", "", "", "RunTo[5]", ""}},
        StepCase{"sleep is known in any case", "SLEEP(1);A();", {"", "", "A[]"}},
        StepCase{
            "a sleep's count may come from a call", "sleep(n(2));A();", {"n[2]", "", "", "A[]"}},
        StepCase{
            "a sleep of another argument count does nothing", "sleep(1,2);sleep();A();", {"A[]"}},
        StepCase{"a bare word does nothing", "Wait;RunTo(1);", {"RunTo[1]"}},
        StepCase{"a blank before the parenthesis belongs to the name", "RunTo (5);", {"RunTo [5]"}},
        StepCase{"two semicolons in a row end the step", "A();;B();", {"A[]", "B[]"}},
        StepCase{"a blank statement ends the step too", "A();  \t ;B();", {"A[]", "B[]"}},
        StepCase{"the arguments end at the first empty one", "f(1,,2);f();", {"f[1] f[]"}},
        StepCase{"numbers keep their text, anything else is worth nothing",
                 "f(-2.5, +3, .5, 7., 1x, 'q');",
                 {"f[-2.5|+3|.5|7.||]"}},
        StepCase{
            "a group without a name is a call of the empty name", "f((2));", {"[2] f[ignored]"}},
        StepCase{"a lone double quote is an empty text", "f(\");", {"f[]"}},
        StepCase{"an unclosed parenthesis is no call", "f(1;B();", {"B[]"}},
        StepCase{"a step after the end does nothing", "A();", {"A[]", "", ""}},
        StepCase{"a rewinding call lets the same step go on from the start",
                 "A();yield;Restart();",
                 {"A[]", "Restart[] A[]", "Restart[] A[]"}},
        StepCase{"a halted script runs nothing", "Halt();A();", {"Halt[]", "", ""}}),
    CaseName<StepCase>);

TEST(RScript, AHaltFreezesASleepsCountUntilItIsLifted)
{
    // The first step reads sleep(2) and sets mSleep to 2, as the check after the halted steps
    // confirms.
    Scripted s("sleep(2);A();");
    EXPECT_EQ(s.Step(), "");
    s.mScript.mHalt = 1;
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(s.Step(), "");
    // The count still reads 2 after ten halted steps, so a halt stops the countdown. Once the halt
    // is lifted, two empty steps use up the sleep and the third runs A.
    EXPECT_EQ(s.mScript.mSleep, 2);
    s.mScript.mHalt = 0;
    EXPECT_EQ(s.Step(), "");
    EXPECT_EQ(s.Step(), "");
    EXPECT_EQ(s.Step(), "A[]");
}

TEST(RScript, WithoutACallbackCallsAreWorthZeroAndSleepsStillCount)
{
    RScript script;
    script.SetStringSource("A(yield);sleep(1);B();");
    // Without a callback, ProcessScriptElement answers "0" for a call.
    EXPECT_EQ(std::string(script.ProcessScriptElement("A(1)")), "0");
    // Here A(yield) does not end the step, so the first Update runs on into sleep(1). Contrast
    // "f(yield);g();" with a callback, where the step ends after f.
    script.Update();
    EXPECT_EQ(script.mSleep, 1) << "the call without a callback made no yield";
    script.Update();
    EXPECT_EQ(script.mSleep, 0);
}

TEST(RScript, ElementsAreToldApartInTheirOrderOfTesting)
{
    struct Case
    {
        const char* mElement;
        int mKind;
    };
    // The order matters: "f(sleep(1))", "sleepy(4)" and "yield()" count as calls, not as Sleep or
    // Yield. Empty text, a bare word and unbalanced parentheses are Other. A lone double quote is
    // still Text.
    const Case cases[] = {
        {"12", RScript::Number},        {"-0.5", RScript::Number},     {"\"3\"", RScript::Text},
        {"\"\"", RScript::Text},        {"\"", RScript::Text},         {"yield", RScript::Yield},
        {"Sleep(4)", RScript::Sleep},   {"sleep()", RScript::Sleep},   {"sleepy(4)", RScript::Call},
        {"f(sleep(1))", RScript::Call}, {"RunTo(458)", RScript::Call}, {"yield()", RScript::Call},
        {"", RScript::Other},           {"Wait", RScript::Other},      {"f(", RScript::Other},
        {"f)(", RScript::Other},
    };
    RScript script;
    for (const Case& c : cases)
        EXPECT_EQ(script.ClassifyElement(c.mElement), c.mKind) << c.mElement;
}

TEST(RScript, ACallTakesTheFirst256ArgumentsAndLeavesTheRestUnmade)
{
    std::string call = "f(";
    // Builds f(0,1,...,249,g(250),...,g(299)), which has 300 arguments. The last 50 are calls, so
    // the log shows which of them were evaluated.
    for (int i = 0; i < 300; ++i)
        call += (i ? "," : "") +
            std::string(i >= 250 ? "g(" + std::to_string(i) + ")" : std::to_string(i));
    Scripted s((call + ");").c_str());
    s.Step();
    const std::vector<std::string>& calls = s.mCallback.mCalls;
    ASSERT_FALSE(calls.empty());
    const std::string& f = calls.back();
    EXPECT_EQ(f.rfind("f[0|1|2|", 0), 0u);
    // The argument list starts with 0|1|2| and ends with G255, the result of g(255). So arguments
    // 0 to 255, 256 in all, are kept.
    EXPECT_NE(f.find("|G255]"), std::string::npos) << "the 256th argument is the last";
    // Seven calls: g(250) through g(255), which is six, plus f itself.
    EXPECT_EQ(calls.size(), 7u) << "g(250) to g(255) are made, g(256) onwards never";
}

TEST(RScript, CallsNestedTooDeeplyAreNotMade)
{
    std::string deep;
    // 500 nested g( around a 1, closed by 500 parentheses, so the text is balanced but deeper than
    // kDeepestCall.
    for (int i = 0; i < 500; ++i)
        deep += "g(";
    deep += "1";
    deep += std::string(500, ')');
    Scripted s((deep + ";A();").c_str());
    s.Step();
    // Exactly kDeepestCall g calls are made, plus A. So the too-deep statement is still consumed
    // up to its semicolon, and the next statement runs in the same step.
    EXPECT_EQ(int(s.mCallback.mCalls.size()), RScript::kDeepestCall + 1);
    // The innermost call that was made logs no argument, because the level below it was not
    // evaluated.
    EXPECT_EQ(s.mCallback.mCalls.front(), "g[]") << "the deepest call made got nothing";
    EXPECT_EQ(s.mCallback.mCalls.back(), "A[]");
}

TEST(RScript, AScriptThatRewindsWithoutYieldingEndsEachStepAndGoesOnInTheNext)
{
    // Restart without a yield rewinds for ever. kMostStatementsPerStep caps how many statements
    // one Update runs.
    Scripted s("A();Restart();");
    s.Step();
    const size_t first = s.mCallback.mCalls.size();
    EXPECT_LE(first, size_t(RScript::kMostStatementsPerStep));
    // More than two calls shows the step looped past at least one rewind (A, Restart, A, ...)
    // before the cap stopped it.
    EXPECT_GT(first, 2u);
    s.Step();
    EXPECT_EQ(s.mCallback.mCalls.size(), first) << "the next step loops as far again";
}

} // namespace
