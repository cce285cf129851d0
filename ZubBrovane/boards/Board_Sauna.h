// Board_Sauna: board 15, "THE SAUNA", in red pieces. Eleven steam jets stand in the level,
// some blowing and some quiet; a blowing jet's plume kills the hero who crosses it. Every bomb
// taken and every finished death of the hero switches all the jets over at once. A looping
// hiss falls silent at each switch and rises to full over the next 100 updates.
#pragma once

#include <array>

#include "audio/Sound.h"
#include "core/Geometry.h"
#include "game/Board.h"
#include "game/OldObjectManager.h"

class Board_Sauna : public Board
{
public:
    // One nozzle: where it stands, which way it blows and whether it blows now.
    struct SteamJet
    {
        Point mPos;
        // Degrees, 0 up, clockwise.
        float mAngle = 0.0f;
        bool mOn = false;
    };

    explicit Board_Sauna(Game* game);
    // The hiss stops and the steam goes with the board.
    ~Board_Sauna() override;

    // The board's update, then the jets.
    void Update() override;
    // The board, its steam, then every nozzle, blowing or not.
    void Draw() override;
    // A bomb taken switches the jets.
    void GotBomb(Bomb* bomb) override;
    // So does every death, once it has finished.
    void FinishDeathCallback() override;
    const char* Name() override;

    // Every jet's state inverted; the hiss starts again from silence.
    void SwitchJets();
    // The end of a blowing jet's plume.
    static Point PlumeEnd(const SteamJet& jet);

    static constexpr int kJetCount = 11;
    std::array<SteamJet, kJetCount> mJets;
    // The board's own steam puffs, one from every blowing jet each update.
    OldObjectManager mSteam;
    Sound mHissSound;
    // The looping channel of the hiss, or null when the sound has none.
    SoundInstance* mHiss = nullptr;

    static constexpr float kPlumeLength = 90.0f;
    // A switch silences the hiss; it is at full volume 100 updates later and stays there.
    static constexpr float kHissRise = 0.01f;
    static constexpr float kHissFull = 1.0f;
    static constexpr float kHissPitch = 0.5f;
    static constexpr int kHissChannels = 5;

private:
    void UpdateJets();
    void Scald(const SteamJet& jet);
    void Puff(const SteamJet& jet);
};
