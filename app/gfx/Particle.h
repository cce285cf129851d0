// Particle: a scriptable sprite. It moves by its direction every update, runs a short
// list of arithmetic statements on its own numeric fields (compiled once from text such
// as "mColor.mAlpha -= 0.02; mScale *= 1.01"), draws its sprite placed, turned, scaled
// and coloured by them, and kills itself once faded out, shrunk away or far off the page.
#pragma once

#include <vector>

#include "core/Color.h"
#include "core/Geometry.h"
#include "core/Object.h"
#include "core/String.h"

class Sprite;

class Particle : public Object
{
public:
    // One compiled statement: target = target (operator) operand.
    struct Code
    {
        float* mTarget = nullptr;
        float* mSource = nullptr; // the operand field, or null for the constant
        float mConstant = 0.0f;
        signed char mOperator = 0;
    };

    // Operator codes; any other code leaves its target as it is.
    enum Operator : signed char
    {
        kNone = 0,
        kAdd = 1,       // "+="
        kSubtract = 2,  // "-="
        kMultiply = 3,  // "*="
        kDivide = 4,    // "/="
        kAssign = 5,    // "="
        kIncrement = 6, // "++"
        kDecrement = 7  // "--"
    };

    static constexpr int kRegisters = 10;
    // How far beyond the page a particle may wander before it dies.
    static constexpr float kBoundsMargin = 256.0f;

    Particle();

    // Compiles the statements of the text, separated by ';', and appends them. A statement
    // without an operator, or whose target is not a field name, is dropped; an empty one
    // (two ';' in a row) ends the text.
    void SetCode(String text);
    // The field a name stands for (any case), or null; naming "mMovementAngle" turns its
    // tracking on.
    float* GetVariablePointer(String name);
    static signed char GetOperatorType(String token);
    // A number, with every 'f' and 'F' left out first (0.5f reads as 0.5).
    static float GetConstantValue(String text);
    void Run(const Code& code);

    void Update() override;
    void Draw() override;

    Sprite* mSprite = nullptr; // drawn centred on mPos; not owned
    Point mPos;
    Point mDirection;
    float mRotation = 0.0f;
    float mScale = 1.0f;
    Color mColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    float mRegister[kRegisters] = {};
    bool mFlipX = false;
    bool mFlipY = false;
    bool mTrackMovementAngle = false;
    // The direction's angle: 360 straight up, 450 right, 540 down, 270 left.
    float mMovementAngle = 0.0f;
    bool mNoAlphaKill = false;
    bool mNoScaleKill = false;
    bool mNoBoundsKill = false;
    Rect mBounds;
    std::vector<Code> mCode;

private:
    void CompileStatement(String statement);
    bool OutOfBounds() const;
};
