#pragma once

// What the popups at the end of a run have in common.

#include "gamestate/dungeon/IngameDungeonContoller.h"

void PlayOutcomeSound(bool isWin);

// Lets time run again and loads the town, which then opens that page.
void ReturnToTown(ReturnTownType page);
