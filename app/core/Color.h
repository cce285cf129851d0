// Color: a colour of four channels from 0 to 1, the unit of every fill, tint and
// corner colour; pixel code turns channels into bytes with ChannelByte.
#pragma once

struct Color
{
    float mRed = 0.0f;
    float mGreen = 0.0f;
    float mBlue = 0.0f;
    float mAlpha = 1.0f;

    Color() = default;
    Color(float red, float green, float blue, float alpha = 1.0f)
        : mRed(red), mGreen(green), mBlue(blue), mAlpha(alpha)
    {}

    bool operator==(const Color& o) const
    {
        return mRed == o.mRed && mGreen == o.mGreen && mBlue == o.mBlue && mAlpha == o.mAlpha;
    }
    bool operator!=(const Color& o) const { return !(*this == o); }
};

// A channel becomes a pixel byte as trunc(value x 255) in single precision,
// keeping the low 8 bits: 1 gives 255, 0.5 gives 127, 0.01 gives 2.
inline unsigned char ChannelByte(float channel)
{
    return static_cast<unsigned char>(static_cast<int>(channel * 255.0f));
}
