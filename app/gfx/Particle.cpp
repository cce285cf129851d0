// Compiling a particle's statements, running them each update, and drawing it.
#include "gfx/Particle.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/Math.h"
#include "core/Matrix.h"
#include "gfx/Graphics.h"
#include "gfx/Sprite.h"

namespace {

// Ends one statement in the text given to SetCode.
constexpr char kStatementEnd = ';';
// Operators in the order a statement is searched for them: the first found counts.
constexpr struct
{
    // Searched for as a plain substring, so "+=" must precede "=": otherwise "mScale += 1" would
    // read as assigning to the target "mScale +".
    const char* mToken;
    signed char mCode;
} kOperators[] = {{"+=", Particle::kAdd},      {"-=", Particle::kSubtract},
                  {"*=", Particle::kMultiply}, {"/=", Particle::kDivide},
                  {"=", Particle::kAssign},    {"++", Particle::kIncrement},
                  {"--", Particle::kDecrement}};
// The angle is turned so that straight up reads 360 rather than 0.
constexpr double kHalfTurn = 180.0;
constexpr float kFullTurn = 360.0f;
// Used as a length that reaches past the end of any statement, so the operand is the whole rest of
// it.
constexpr int kLongestOperand = 9999;

String Trimmed(String text)
{
    text.RemoveLeadingSpaces();
    text.RemoveTrailingSpaces();
    return text;
}

} // namespace

// Extends the page by the margin on every side; an 800 by 600 page gives the box (-256, -256,
// 1312, 1112).
Particle::Particle()
    : mBounds(-kBoundsMargin, -kBoundsMargin, float(gG.mPageWidth) + 2.0f * kBoundsMargin,
              float(gG.mPageHeight) + 2.0f * kBoundsMargin)
{}

void Particle::SetCode(String text)
{
    for (String statement = text.CGetToken(kStatementEnd); statement.mLength > 0;
         statement = text.CGetNextToken(kStatementEnd))
        CompileStatement(statement);
}

void Particle::CompileStatement(String statement)
{
    for (const auto& op : kOperators)
    {
        const int at = statement.Find(op.mToken);
        if (at < 0)
            continue;
        // The target is the text before the operator. An unknown target drops the statement
        // without trying the later operators.
        float* target = GetVariablePointer(Trimmed(statement.GetSubString(0, at)));
        if (!target)
            return;
        const int after = at + static_cast<int>(std::char_traits<char>::length(op.mToken));
        // For "++" and "--" this is empty, and Run never reads it.
        const String operand = Trimmed(statement.GetSubString(after, kLongestOperand));
        Code code;
        code.mTarget = target;
        code.mOperator = op.mCode;
        // A known field name makes the operand live, read at each run; anything else is parsed
        // once as a number. "mScale *= 1.01" gives target &mScale, kMultiply, no source and
        // constant 1.01.
        code.mSource = GetVariablePointer(operand);
        if (!code.mSource)
            code.mConstant = GetConstantValue(operand);
        mCode.push_back(code);
        return;
    }
}

float* Particle::GetVariablePointer(String name)
{
    const struct
    {
        const char* mName;
        float* mField;
    } fields[] = {{"mPos.mX", &mPos.mX},
                  {"mPos.mY", &mPos.mY},
                  {"mDirection.mX", &mDirection.mX},
                  {"mDirection.mY", &mDirection.mY},
                  {"mRotation", &mRotation},
                  {"mScale", &mScale},
                  {"mColor.mRed", &mColor.mRed},
                  {"mColor.mGreen", &mColor.mGreen},
                  {"mColor.mBlue", &mColor.mBlue},
                  {"mColor.mAlpha", &mColor.mAlpha},
                  {"mMovementAngle", &mMovementAngle}};
    for (const auto& field : fields)
    {
        if (name != field.mName)
            continue;
        // Naming the angle, as target or operand, makes Update keep it current.
        if (field.mField == &mMovementAngle)
            mTrackMovementAngle = true;
        return field.mField;
    }
    // Only the exact spellings "mRegister[0]" to "mRegister[9]" match.
    for (int i = 0; i < kRegisters; ++i)
        if (name == Sprintf("mRegister[%d]", i))
            return &mRegister[i];
    return nullptr;
}

// Matches the whole token exactly, unlike the substring search in CompileStatement.
signed char Particle::GetOperatorType(String token)
{
    for (const auto& op : kOperators)
        if (token == op.mToken)
            return op.mCode;
    return kNone;
}

float Particle::GetConstantValue(String text)
{
    text.Remove("fF");
    return static_cast<float>(std::atof(text));
}

void Particle::Run(const Code& code)
{
    float& t = *code.mTarget;
    // A field operand is read now, so it sees what earlier statements did during this update.
    const float v = code.mSource ? *code.mSource : code.mConstant;
    switch (code.mOperator)
    {
    case kAdd: t += v; break;
    case kSubtract: t -= v; break;
    case kMultiply: t *= v; break;
    case kDivide: t /= v; break;
    case kAssign: t = v; break;
    case kIncrement: t += 1.0f; break;
    case kDecrement: t -= 1.0f; break;
    default: break;
    }
}

void Particle::Update()
{
    // Moving comes first, so the statements see this update's position and angle, and the kill
    // checks see the statements' results.
    mPos += mDirection;
    if (mTrackMovementAngle)
    {
        // x and -y make straight up the zero angle; moving right, (1, 0), gives 90 degrees, plus
        // 360 makes 450.
        const double radians = std::atan2(double(mDirection.mX), -double(mDirection.mY));
        mMovementAngle = float(radians) * float(kHalfTurn) / gMath.mPi + kFullTurn;
    }
    for (const Code& code : mCode)
        Run(code);
    // Each flag turns off just its own kill check.
    if ((!mNoAlphaKill && mColor.mAlpha <= 0.0f) || (!mNoScaleKill && mScale <= 0.0f) ||
        (!mNoBoundsKill && OutOfBounds()))
        Kill();
}

// Wholly outside the bounds; a box that only touches them stays.
bool Particle::OutOfBounds() const
{
    // With no sprite, the particle counts as a 1 by 1 box at mPos.
    const Rect box = mSprite
        ? Rect(mPos.mX - float(mSprite->mWidth) / 2.0f, mPos.mY - float(mSprite->mHeight) / 2.0f,
               float(mSprite->mWidth), float(mSprite->mHeight))
        : Rect(mPos.mX, mPos.mY, 1.0f, 1.0f);
    return mBounds.mX > box.Right() || box.mX > mBounds.Right() || mBounds.mY > box.Bottom() ||
        box.mY > mBounds.Bottom();
}

void Particle::Draw()
{
    if (!mSprite)
        return;
    // Channels above full are capped; below zero they are passed on as they are.
    gG.SetColor(Color(std::min(1.0f, mColor.mRed), std::min(1.0f, mColor.mGreen),
                      std::min(1.0f, mColor.mBlue), std::min(1.0f, mColor.mAlpha)));
    // The matrix is built in the same order as Sprite's placement matrices: flips, scale, turn,
    // then the move to mPos.
    Matrix m;
    if (mFlipX)
        m.Scale(-1.0f, 1.0f, 1.0f);
    if (mFlipY)
        m.Scale(1.0f, -1.0f, 1.0f);
    m.Scale(mScale, mScale, mScale);
    m.RotateZ(mRotation);
    m.Translate(mPos.mX, mPos.mY, 0.0f);
    mSprite->Draw(m);
    // White again, so later drawing is not tinted by this particle.
    gG.SetColor(Color(1.0f, 1.0f, 1.0f, 1.0f));
}
