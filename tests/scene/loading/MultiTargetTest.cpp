/*
 * Checks in which order a composite switch target asks its parts. The fake parts answer from a
 * countdown and append each call to one shared list, and the first test compares that list after
 * each phase. The list is emptied between phases, so each expected value holds the calls of one
 * phase only.
 */
#include "scene/loading/MultiTarget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> gCalls;

class Part final : public vh::ISwitchTarget {
 public:
  Part(std::string name, vh::TargetType type, int waits) : mName(std::move(name)), mType(type), mWaits(waits) {}
  vh::WaitReturn Preload() override { return Answer("Preload"); }
  vh::WaitReturn Postload() override { return Answer("Postload"); }
  void Release() override { gCalls.push_back(mName + ".Release"); }
  vh::TargetType Type() const override { return mType; }
  void SetParam(const vh::SwitchParams& param) override { gCalls.push_back(mName + ".SetParam" + std::to_string(param.size())); }

 private:
  // The countdown is shared by Preload and Postload: a part built with 1 waits on its first poll,
  // whichever phase that is, and goes on from then on. Zero never waits.
  vh::WaitReturn Answer(const char* step) {
    gCalls.push_back(mName + "." + step);
    return mWaits-- > 0 ? vh::WaitReturn::Wait : vh::WaitReturn::Continue;
  }
  std::string mName;
  vh::TargetType mType;
  int mWaits;
};

TEST(MultiTargetTest, PartsLoadLastToFirstPostLoadFirstToLastAndReleaseLastToFirst) {
  gCalls.clear();
  vh::MultiTarget multi({std::make_shared<Part>("a", vh::TargetType::MainUI, 0),
                         std::make_shared<Part>("b", vh::TargetType::None, 1)});
  EXPECT_EQ(multi.Type(), vh::TargetType::MainUI);
  EXPECT_EQ(multi.Preload(), vh::WaitReturn::Wait);  // b waits once
  EXPECT_EQ(multi.Preload(), vh::WaitReturn::Continue);
  // The first poll asks b, which waits, and still asks a. The second asks only b, because a has
  // already gone on.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"b.Preload", "a.Preload", "b.Preload"}));
  gCalls.clear();
  EXPECT_EQ(multi.Postload(), vh::WaitReturn::Continue);
  // Loaded order is a, b (a answered first): post-loading goes the other way round.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Postload", "b.Postload"}));
  gCalls.clear();
  multi.SetParam({1, true});
  multi.Release();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"a.SetParam2", "b.SetParam2", "b.Release", "a.Release"}));
}

TEST(MultiTargetTest, ACompositeWithoutAMainPartIsNoMainTarget) {
  vh::MultiTarget multi({std::make_shared<Part>("a", vh::TargetType::None, 0)});
  EXPECT_EQ(multi.Type(), vh::TargetType::None);
}

}  // namespace
