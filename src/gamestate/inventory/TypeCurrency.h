#pragma once

// The item ids of the currencies. They are plain numbers because prices, rewards and answers mix them with the ids of
// all other items.
namespace TypeCurrency {
inline constexpr int Gold = 101;
inline constexpr int Heart = 102;
inline constexpr int Potion = 103; // the energy that a stage run costs
inline constexpr int Key = 104;    // never held: stage keys are rewards of their own kind
inline constexpr int ThombTicket = 105;
inline constexpr int Crystal = 201;
inline constexpr int GiftBoxTicket = 301;
inline constexpr int ArtifactTicket = 302;
} // namespace TypeCurrency
