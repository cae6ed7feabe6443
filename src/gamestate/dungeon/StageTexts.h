#pragma once

// How the screens write a stage's name and its hero's level, and what they show behind him.

#include "foundation/text/Texts.h"
#include "gamestate/dungeon/StageUIData.h"

// "3.Fenn's Mine".
inline std::string StageTitle(int dungeonNum, int floorNum, std::string_view heroName)
{
    return Format("{0}.{1}{2}", floorNum, heroName, TextOf(Format("ENTRANCE_DNAME_{0}", dungeonNum)));
}

inline std::string StageTitle(const DungeonUIData& stage)
{
    return StageTitle(stage.DungeonNum, stage.FloorNum, stage.HeroName);
}

inline std::string StageTitle(const StageSelectHeroUIData& stage)
{
    return StageTitle(stage.dungeonNum, stage.stageNum, stage.heroName);
}

// "Lv.2".
inline std::string LevelText(int level)
{
    return Format("Lv.{0}", level);
}

// The sprite behind the portraits of a dungeon's heroes.
inline std::string PortraitGround(int dungeonNum)
{
    return Format("mpt_dg{0}bg", dungeonNum);
}
