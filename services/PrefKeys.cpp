/*
 * Builds the per-level keys and keeps progress across two stores. PlayerPrefs holds stars, scores,
 * unlocks, sound settings and the running total of coins earned by wins; PlatformPrefs holds the
 * spendable coins, booster counts, gift flags and how much of that total has been paid. A win only
 * raises the earned total, and SettleWinCoins pays the difference once that total is on disk. For
 * this reason Save flushes before it settles, and RepairAtStart settles whatever an earlier run
 * left unpaid.
 */
#include "services/PrefKeys.h"

#include <algorithm>

#include "engine/PlatformPrefs.h"
#include "rules/ScoreRules.h"
#include "services/PlayerPrefs.h"

using Utilities::PlayerPrefs;

namespace PrefKeys {

std::string LevelStar(int level) { return std::string(LEVEL_STAR_PREFIX) + std::to_string(level); }
std::string LevelHighScore(int level) { return std::string(LEVEL_HIGH_SCORE_PREFIX) + std::to_string(level); }
std::string LevelUnlocked(int level) { return std::string(LEVEL_UNLOCKED_PREFIX) + std::to_string(level); }

}  // namespace PrefKeys

namespace Progress {

// Progress reads do not insert their defaults: the map reads all 300 levels, and a fresh
// installation's preference file should not fill with 600 entries that say nothing.
int GetLevelStar(int level) { return PlayerPrefs::GetInt(PrefKeys::LevelStar(level)); }
int GetLevelHighScore(int level) { return PlayerPrefs::GetInt(PrefKeys::LevelHighScore(level), 0); }

// Level 1 and anything below it is open without a stored flag; later levels need the one RecordWin
// sets.
bool IsLevelUnlocked(int level) {
  return level <= 1 || PlayerPrefs::GetBool(PrefKeys::LevelUnlocked(level));
}

void SetLastVisitedLevel(int level) { PlayerPrefs::SetInt(PrefKeys::LAST_VISITED_LEVEL, level); }

int GetEndlessBestScore() { return std::max(0, PlayerPrefs::GetInt(PrefKeys::ENDLESS_BEST_SCORE, 0)); }

// Only a strictly higher score is stored and written. As the best score is never below zero, a
// score of zero or less changes nothing.
void RecordEndlessScore(int score) {
  if (score <= GetEndlessBestScore()) return;
  PlayerPrefs::SetInt(PrefKeys::ENDLESS_BEST_SCORE, score);
  PlayerPrefs::Flush();
}

bool IsAudioEnabled() { return PlayerPrefs::GetBool(PrefKeys::AUDIO_ENABLE, true); }
bool IsMusicEnabled() { return PlayerPrefs::GetBool(PrefKeys::MUSIC_ENABLE, true); }

void SetAudioEnabled(bool enabled) {
  PlayerPrefs::SetBool(PrefKeys::AUDIO_ENABLE, enabled);
  Save();
}

void SetMusicEnabled(bool enabled) {
  PlayerPrefs::SetBool(PrefKeys::MUSIC_ENABLE, enabled);
  Save();
}

// Stars and high score never go down: the better of the old and new value is stored. The win coins
// go into the earned total, not the coin balance, and Save then pays them out. If saving fails,
// the result still lists the rewards, with saved set to false.
WinResult RecordWin(int level, int stars, int score, int previousHighScore, int coinsPerNewStar) {
  WinResult result;
  // Read before the new star count is stored, since the newly earned stars are worked out against
  // the old one.
  int stored = GetLevelStar(level);
  result.newStars = ScoreRules::NewlyEarned(stars, stored);
  result.bonusCoins = result.newStars * coinsPerNewStar;
  PlayerPrefs::SetInt(PrefKeys::LevelStar(level), std::max(stored, stars));
  result.highScore = std::max(previousHighScore, score);
  PlayerPrefs::SetInt(PrefKeys::LevelHighScore(level), result.highScore);
  // The last level has no successor to unlock.
  if (level + 1 <= PrefKeys::LEVEL_COUNT) PlayerPrefs::SetBool(PrefKeys::LevelUnlocked(level + 1), true);
  if (result.bonusCoins > 0)
    PlayerPrefs::SetInt(PrefKeys::WIN_COINS_EARNED, PlayerPrefs::GetInt(PrefKeys::WIN_COINS_EARNED) + result.bonusCoins);
  result.saved = Save();
  return result;
}

// Pays the gap between the two totals and returns true when nothing is left to settle. With 100
// coins, 50 earned and 30 paid, it stores 120 coins and 50 paid. With 10 earned and 30 paid, it
// owes 0, keeps the coins and sets paid to 10. Running it again changes nothing, as the totals are
// then equal.
bool SettleWinCoins() {
  // Paying from a progress file not yet on disk could pay a win twice after a crash.
  if (PlayerPrefs::HasUnsavedChanges()) return false;
  std::int32_t earned = PlayerPrefs::GetInt(PrefKeys::WIN_COINS_EARNED);
  std::int32_t paid = engine::PlatformPrefs::GetInt(PrefKeys::WIN_COINS_PAID, 0);
  if (earned == paid) return true;
  // A progress file that was lost or reset earned less than was paid: count from it from now on.
  std::int32_t owed = std::max(earned - paid, 0);
  return engine::PlatformPrefs::SetInts({{PrefKeys::COIN, GetCoins() + owed}, {PrefKeys::WIN_COINS_PAID, earned}});
}

// Pays for a win that was saved when the game stopped before settling. Run it before getters that
// insert defaults: an unsaved change holds the payment back until the next Save.
void RepairAtStart() { SettleWinCoins(); }

// Settling comes first in the condition, so it is tried whatever Flush returned; true needs both
// to succeed.
bool Save() {
  bool written = PlayerPrefs::Flush();
  return SettleWinCoins() && written;
}

std::int32_t GetCoins() { return engine::PlatformPrefs::GetInt(PrefKeys::COIN, 0); }
void SetCoins(std::int32_t coins) { engine::PlatformPrefs::SetInt(PrefKeys::COIN, coins); }
std::int32_t GetBoosterCount(std::string_view key) { return engine::PlatformPrefs::GetInt(key, 0); }
void SetBoosterCount(std::string_view key, std::int32_t count) { engine::PlatformPrefs::SetInt(key, count); }

// The flag is set before the caller hands out the gift, so a second call with the same key returns
// false.
bool TakeOneTimeGift(std::string_view flagKey) {
  if (engine::PlatformPrefs::GetInt(flagKey, 0) != 0) return false;
  engine::PlatformPrefs::SetInt(flagKey, 1);
  return true;
}

// A cost equal to the balance is allowed and leaves 0 coins. Nothing is written when the coins do
// not suffice.
PurchaseResult Purchase(std::int32_t cost, std::string_view boosterKey) {
  std::int32_t coins = GetCoins();
  if (coins < cost) return PurchaseResult::NotEnoughCoins;
  // An empty key or "none" means a purchase with no booster to count, so only the coins change.
  bool counted = !boosterKey.empty() && boosterKey != "none";
  // Coins and booster count go into one SetInts call, so a single result covers both the payment
  // and the goods.
  bool saved = counted ? engine::PlatformPrefs::SetInts({{PrefKeys::COIN, coins - cost},
                                                         {boosterKey, GetBoosterCount(boosterKey) + 1}})
                       : engine::PlatformPrefs::SetInts({{PrefKeys::COIN, coins - cost}});
  return saved ? PurchaseResult::Paid : PurchaseResult::NotSaved;
}

// Unlike TakeOneTimeGift, this sets the flag and adds the coins in one call. False means either
// that the gift was taken before or that SetInts failed.
bool TakeOneTimeCoinGift(std::string_view flagKey, std::int32_t coins) {
  if (engine::PlatformPrefs::GetInt(flagKey, 0) != 0) return false;
  return engine::PlatformPrefs::SetInts({{flagKey, 1}, {PrefKeys::COIN, GetCoins() + coins}});
}

}  // namespace Progress
