#pragma once

// The merchant's four abilities. The numbers are those of the wire.
enum class CharLevelUpType { DEFAULT, HP, SPEED, SALEBONUS, POTIONMAX };
