#pragma once
// Every persistent key the game reads or writes, with its store, type and the value a reader gets
// when it is missing. Level progress and sound settings live in Utilities::PlayerPrefs; coins,
// booster counts and one-time gift flags in engine::PlatformPrefs. No key lives in both.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "rules/GlobalData.h"

namespace PrefKeys {

inline constexpr int LEVEL_COUNT = GlobalData::LEVEL_COUNT;

// --- Utilities::PlayerPrefs --------------------------------------------------------------
inline constexpr std::string_view LEVEL_STAR_PREFIX = "LevelStar-";            // int 0-3, missing 0
inline constexpr std::string_view LEVEL_HIGH_SCORE_PREFIX = "LevelHighScore-"; // int, missing 0
inline constexpr std::string_view LEVEL_UNLOCKED_PREFIX = "LevelUnlocked-";    // bool, missing false
inline constexpr std::string_view LAST_VISITED_LEVEL = "LastVisitedLevel";     // int, written only
inline constexpr std::string_view AUDIO_ENABLE = "AudioEnable";                // bool, missing true
inline constexpr std::string_view MUSIC_ENABLE = "MusicEnable";                // bool, missing true
// Every coin the wins have paid, recorded in the same write as the stars of the win.
inline constexpr std::string_view WIN_COINS_EARNED = "WinCoinsEarned";         // int, missing 0
inline constexpr std::string_view ENDLESS_BEST_SCORE = "EndlessBestScore";     // int, missing 0

// The level number in decimal without leading zeros: "LevelStar-12".
std::string LevelStar(int level);
std::string LevelHighScore(int level);
std::string LevelUnlocked(int level);

// --- engine::PlatformPrefs (32-bit integers, missing 0) -------------------------------------
inline constexpr std::string_view COIN = "coin";
// In the order of the booster list of the coin manager.
inline constexpr std::array<std::string_view, 7> BOOSTERS = {
    "rainbow", "superaim", "superswap", "dragonegg", "antizaviruz", "antideath", "antilaterndrain"};
// The part of WIN_COINS_EARNED already added to COIN, written in the same write as the balance.
inline constexpr std::string_view WIN_COINS_PAID = "WinCoinsPaid";
inline constexpr std::string_view PROMOTION = "Promotion";
inline constexpr std::string_view PROMO_RAINBOW = "Promo_Rainbow";
inline constexpr std::string_view PROMO_SUPER_AIM = "Promo_SuperAim";
inline constexpr std::string_view PROMO_SUPER_SWAP = "Promo_SuperSwap";
inline constexpr std::string_view PROMO_DRAGON_EGG = "Promo_DragonEgg";

}  // namespace PrefKeys

// Reads and writes of the keys above, with the defaults and update rules in one place.
namespace Progress {

int GetLevelStar(int level);
int GetLevelHighScore(int level);
// Level 1 is always open, whatever the store says. Neither read inserts a missing key.
bool IsLevelUnlocked(int level);
void SetLastVisitedLevel(int level);

// The best endless-mode score; a lower score leaves it. Flushes when it rises.
int GetEndlessBestScore();
void RecordEndlessScore(int score);

bool IsAudioEnabled();
void SetAudioEnabled(bool enabled);  // flushes
bool IsMusicEnabled();
void SetMusicEnabled(bool enabled);  // flushes

struct WinResult {
  int newStars = 0;     // stars earned beyond those already stored, never below 0
  int highScore = 0;    // the best score now stored
  int bonusCoins = 0;   // newStars x coinsPerNewStar
  bool saved = false;   // the whole outcome reached the disk (else it stays in memory, see below)
};
// The end of a won level, all or nothing: the larger of stored and earned stars, the best score,
// the unlock of the next level (none after the last) and the coin bonus go to the progress file in
// one flush; the bonus then moves into the coin balance (SettleWinCoins). A process killed between
// the two writes is repaired by RepairAtStart. A failed flush leaves the win in memory and pays
// nothing yet; the next save point writes and pays it.
WinResult RecordWin(int level, int stars, int score, int previousHighScore, int coinsPerNewStar = 0);
// Pays into the balance the win coins the progress file holds and the balance has not had (one write
// of the platform store). Only from a progress file that is on disk as it is in memory; false when
// something is still to be paid.
bool SettleWinCoins();
// At start: pays what a win recorded before the process died (see RecordWin).
void RepairAtStart();
// Writes the progress file and pays what it records. The save point of every caller.
bool Save();

std::int32_t GetCoins();
void SetCoins(std::int32_t coins);
std::int32_t GetBoosterCount(std::string_view boosterKey);
void SetBoosterCount(std::string_view boosterKey, std::int32_t count);
// A one-time gift: true (and the flag set to 1) only while the flag still reads 0.
bool TakeOneTimeGift(std::string_view flagKey);

// A purchase with coins: the balance goes down by cost and, unless the key is empty or "none", that
// booster's count goes up by one, in one write (a crash keeps both or neither). NotSaved: paid in
// memory, but the file could not be written; the store says so and tries again at the next save.
enum class PurchaseResult { Paid, NotEnoughCoins, NotSaved };
PurchaseResult Purchase(std::int32_t cost, std::string_view boosterKey);
// The coin gift of a one-time flag, given and flagged in one write; false when already given.
bool TakeOneTimeCoinGift(std::string_view flagKey, std::int32_t coins);

}  // namespace Progress
