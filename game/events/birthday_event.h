#pragma once

// The birthday event (event 6, timer slot 10): flowers won in levels reach
// five milestones, each one gift box, taken in order on the board.
constexpr int kBirthdayBoxes = 5;

int BPEventGetScore();
void BPEventSetScore(int add);
int BPEventIsGiftCollected();
void BPEventSetGiftCollected();
void BPEventResetValues();
void activateBPEvent();

bool BPEventStartedByPlayer();
void BPEventStart();
// The box (0-based) that can be taken now, -1 none: the next in order whose
// milestone the score reached.
int birthdayDueBox();
// The gift box type of box j: 2 for boxes 0 to 2, 3 for box 3, 5 for box 4.
int birthdayBoxGiftType(int box);
// The board's bar percentage for a score.
float birthdayBarPercent(int score);
