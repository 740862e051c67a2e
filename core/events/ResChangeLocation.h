/*
 * Tags a gold or experience change with its source, as the place argument of OnGoldChange and
 * OnExpChange; the explicit values run from 0 to 23 without a gap.
 */
#pragma once

namespace vh {

// Where gold or experience changed.
enum class ResChangeLocation : int {
  Other = 0,
  GameScene = 1,
  GameSceneAd = 2,
  ShopWatchAdForGold = 3,
  HomeBlockRepaire = 4,
  HomeBlockRepaireCD = 5,
  ProfileAvatar = 6,
  ShopBuyHint = 7,
  ShopBuyStamina = 8,
  SuperGift = 9,
  HomeGhost = 10,
  RmbBuyCoin = 11,
  ShareToSession = 12,
  ShareToTimeLine = 13,
  NewPlayerGift = 14,
  LuckySpin = 15,
  PerDaySign = 16,
  PlayerLevelAward = 17,
  RankAward = 18,
  GoldBoxAward = 19,
  SliverBoxAward = 20,
  AutoCoin = 21,
  ThreeReward = 22,
  HomeTree = 23,
};

}  // namespace vh
