// The two vertex records of all drawing: Vertex2DD takes its colour from the current
// drawing colour, Vertex2DManual carries its own. Positions are page pixels; texture
// coordinates are texels on rectangle textures and 0..1 on power-of-two ones.
#pragma once

struct Vertex2DD
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float u = 0.0f;
    float v = 0.0f;
};

struct Vertex2DManual
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;
    float u = 0.0f;
    float v = 0.0f;
};
