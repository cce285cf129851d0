// ZubBrovaneTutor: the tutorial hero's controls, handed over by his board.
#include "boards/ZubBrovaneTutor.h"

#include "boards/Board_Tutorial.h"

ZubBrovaneTutor::ZubBrovaneTutor(Board_Tutorial* board)
{
    mBoard = board;
}

void ZubBrovaneTutor::GetControls()
{
    mControls.Clear();
    // The constructor made his board the tutorial's.
    static_cast<Board_Tutorial*>(mBoard)->GetControls(this);
}
