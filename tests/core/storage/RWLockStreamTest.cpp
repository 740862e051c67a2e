/*
 * Checks that RWLockStream gives bytes back in the order they were written, first for a single
 * node, then across several nodes, and last with a writer and a reader on two threads. Reads may
 * return fewer bytes than asked for, and 0 when nothing is waiting, so the tests go by the
 * returned count.
 */
#include "core/storage/RWLockStream.h"

#include <gtest/gtest.h>

#include <numeric>
#include <thread>
#include <vector>

namespace {

using vh::RWLockStream;

// Values wrap at 256, so a chunk starting at 1000 continues the sequence exactly where the one
// before it ended.
std::vector<std::uint8_t> Bytes(int count, int start = 0) {
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(start + i);
  return bytes;
}

TEST(RWLockStream, ANodeHoldsOneByteLessThanItsSize) {
  RWLockStream::RWLockNode node(256);
  auto bytes = Bytes(600);
  EXPECT_EQ(node.Write(bytes.data(), 0, 600), 255);
  EXPECT_EQ(node.Write(bytes.data(), 0, 1), 0);
  std::vector<std::uint8_t> out(300);
  EXPECT_EQ(node.Read(out.data(), 0, 300), 255);
  EXPECT_EQ(node.Read(out.data(), 0, 300), 0);
  EXPECT_EQ(node.Offset(), 255);
  node.Reset();
  EXPECT_EQ(node.Length(), 0);
}

TEST(RWLockStream, ReadsBackWhatWasWrittenAcrossNodesAndWrites) {
  RWLockStream stream(256, 10);
  std::vector<std::uint8_t> out(1000);
  EXPECT_EQ(stream.Read(out.data(), 0, 10), 0);

  auto first = Bytes(600);
  // With 255 usable bytes in a node, 600 bytes need three: 255 + 255 + 90.
  stream.Write(first.data(), 0, 600);
  EXPECT_EQ(stream.Length(), 600);
  EXPECT_EQ(stream.Read(out.data(), 0, 1000), 600);
  EXPECT_EQ(stream.Length(), 0);
  EXPECT_EQ(std::vector<std::uint8_t>(out.begin(), out.begin() + 600), first);

  // A read ending exactly at a node's end, then one moving past it into the next write.
  auto second = Bytes(255, 1);
  auto third = Bytes(10, 100);
  stream.Write(second.data(), 0, 255);
  stream.Write(third.data(), 0, 10);
  EXPECT_EQ(stream.Read(out.data(), 0, 255), 255);
  EXPECT_EQ(std::vector<std::uint8_t>(out.begin(), out.begin() + 255), second);
  EXPECT_EQ(stream.Read(out.data(), 5, 100), 10);
  EXPECT_EQ(std::vector<std::uint8_t>(out.begin() + 5, out.begin() + 15), third);
  EXPECT_EQ(stream.Length(), 0);
}

TEST(RWLockStream, OneWriterAndOneReaderThreadSeeEveryByteInOrder) {
  RWLockStream stream("pipe");
  EXPECT_EQ(stream.Name(), "pipe");
  constexpr int kTotal = 200000;
  std::thread writer([&stream] {
    for (int at = 0; at < kTotal; at += 1000) {
      auto chunk = Bytes(1000, at);
      stream.Write(chunk.data(), 0, 1000);
    }
  });
  std::vector<std::uint8_t> received;
  // The read size 777 doesn't match the writes of 1000, so reads keep crossing chunk borders.
  std::vector<std::uint8_t> buffer(777);
  while (static_cast<int>(received.size()) < kTotal) {
    int got = stream.Read(buffer.data(), 0, static_cast<int>(buffer.size()));
    received.insert(received.end(), buffer.begin(), buffer.begin() + got);
    // Here 0 means that nothing has arrived yet, not the end; the loop stops only by the total.
    if (got == 0) std::this_thread::yield();
  }
  writer.join();
  EXPECT_EQ(received, Bytes(kTotal));
}

}  // namespace
