// RScript: reading statements, classifying elements and making calls, arguments first.
#include "shell/RScript.h"

#include <cstdlib>
#include <cstring>

namespace Scripting {

namespace {

const char* const kYieldWord = "yield";
const char* const kSleepName = "sleep";
const char* const kNothing = "0";

// A '(' with its matching ')' somewhere in the element.
bool HasGroup(String element)
{
    return element.GetBracedToken('(', ')', true).mLength > 0;
}

// The text before the first '(', blanks and all.
String CallName(const String& element)
{
    // Only reached once HasGroup has passed, so a '(' is always present; any blanks before it stay
    // part of the name.
    return element.GetSubString(0, element.Find('('));
}

bool IsQuoted(const String& element)
{
    // A lone '"' counts as quoted, because its first and last character are the same one.
    return element.mLength > 0 && element.mData[0] == '"' &&
        element.mData[element.mLength - 1] == '"';
}

} // namespace

String RScriptCallback::RScript_EvaluateFunction(String, int, String*)
{
    // The base handler makes nothing happen: every call is worth "0".
    return kNothing;
}

void RScript::SetStringSource(const char* text)
{
    // A null text is read as zero length.
    mSource.SetMemorySource(text, text ? int(std::strlen(text)) : 0);
    mSource.SeekBeginning();
}

void RScript::Update()
{
    mYield = false;
    // Halt is checked before sleep, so a halted script keeps its remaining sleep count untouched.
    if (mHalt != 0)
        return;
    // Counted down to 0 and no further, so a long-running script never wraps it.
    if (mSleep > 0)
    {
        --mSleep;
        return;
    }
    for (int i = 0; i < kMostStatementsPerStep; ++i)
    {
        String statement = mSource.ReadCLine();
        // An empty read ends the step. Here an empty statement cannot be told apart from the end
        // of the text.
        if (statement.mLength == 0)
            return;
        ProcessScriptElement(statement);
        // Set by a yield statement or by sleep, including one inside the arguments of a call.
        if (mYield)
            return;
    }
}

String RScript::ProcessScriptElement(String element)
{
    // Trimmed first so that " yield " still matches and a text's quotes sit at its very ends.
    element.RemoveLeadingSpaces();
    element.RemoveTrailingSpaces();
    const int kind = ClassifyElement(element);
    // Numbers come back as written, texts without their quotes, and calls as their handler's
    // value. Yield and anything unrecognised are worth an empty string, not "0".
    switch (kind)
    {
    case Number: return element;
    case Text: return element.GetBracedToken('"', '"');
    case Yield: mYield = true; return String();
    case Sleep:
    case Call: return EvaluateCall(element, kind);
    default: return String();
    }
}

int RScript::ClassifyElement(String element)
{
    if (element.IsNumber())
        return Number;
    if (IsQuoted(element))
        return Text;
    if (element.CompareI(kYieldWord) == 0)
        return Yield;
    if (!HasGroup(element))
        return Other;
    // The name keeps blanks before '(', so "SLEEP(2)" is a sleep but "sleep (2)" goes to the
    // callback named "sleep ".
    return CallName(element).CompareI(kSleepName) == 0 ? Sleep : Call;
}

String RScript::RScript_EvaluateFunction(String name, int argc, String* argv)
{
    // Any other name or argument count does nothing. sleep(3) sets 3, so the next three updates
    // each count one off and the fourth runs statements. A zero, negative or non-numeric count
    // skips no update but still ends this step.
    if (name.CompareI(kSleepName) == 0 && argc == 1)
    {
        mSleep = std::atoi(argv[0]);
        mYield = true;
    }
    return kNothing;
}

String RScript::EvaluateCall(String element, int kind)
{
    // Without a callback an ordinary call returns before its arguments are evaluated, so calls and
    // yields inside them have no effect.
    if (kind == Call && !mCallback)
        return kNothing;
    if (mDepth >= kDeepestCall)
        return String();
    ++mDepth;
    Arguments argv;
    const int argc = EvaluateArguments(element, argv);
    const String name = CallName(element);
    String value = kNothing;
    if (kind == Sleep)
        value = RScript_EvaluateFunction(name, argc, argv.data());
    // A call among the arguments may have taken the callback away.
    else if (mCallback)
        value = mCallback->RScript_EvaluateFunction(name, argc, argv.data());
    --mDepth;
    return value;
}

int RScript::EvaluateArguments(String element, Arguments& argv)
{
    String inside = element.GetBracedToken('(', ')');
    int argc = 0;
    // Each comma-separated part is evaluated as a statement, so nested calls run first, left to
    // right. The list stops at an empty part or after kMostArguments parts.
    for (String part = inside.CGetToken(','); part.mLength > 0 && argc < kMostArguments;
         part = inside.CGetNextToken(','))
        argv[size_t(argc++)] = ProcessScriptElement(part);
    return argc;
}

} // namespace Scripting
