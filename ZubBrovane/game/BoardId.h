// BoardId: the number of each board, one per board class, in the normal order of play: the
// tutorial first and the showdown last. The game's board orders are lists of these.
#pragma once

namespace BoardId {
enum : int
{
    Tutorial,
    LearnToPlay,
    GetTheBombs,
    Haywire,
    CloseEncounters,
    PopDarts,
    Orbital,
    TorpedoRun,
    Daredevil,
    TheRopes,
    MysteriousForces,
    Bombed,
    BallsOfSteel,
    Fire,
    HotHail,
    Sauna,
    Daredevil2,
    Heavy,
    MostlyHarmless,
    Spotlight,
    RubbleRouser,
    RATM,
    Elevators,
    TheWinds,
    Daredevil3,
    ItsSpreading,
    Reptilia,
    Barrels,
    SendInTheClones,
    FreezerBurn,
    TheRescue,
    CopyCat,
    Daredevil4,
    Monsoon,
    VanishingAct,
    Phages,
    SmartDarts,
    Shakedown,
    Turrets,
    Mothership,
    Showdown,
    Count
};

constexpr bool IsValid(int id)
{
    return id >= Tutorial && id < Count;
}
} // namespace BoardId
