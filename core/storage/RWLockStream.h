#pragma once
// A byte queue that one thread writes and another reads, guarded by one lock. Each write
// queues new nodes; reads take bytes from the head nodes and keep used-up ones as spares.
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace vh {

class RWLockStream {
 public:
  static constexpr int kDefaultNodeSize = 256;
  static constexpr int kDefaultCacheCount = 10;

  class RWLockNode {
   public:
    explicit RWLockNode(int size);
    void Reset();
    // A node holds at most its size minus one bytes.
    int Write(const std::uint8_t* bytes, int offset, int count);
    int Read(std::uint8_t* bytes, int offset, int count);
    const std::vector<std::uint8_t>& Buffer() const { return mBuffer; }
    int Offset() const { return mReadPosition; }
    int Length() const { return mWritePosition; }

   private:
    std::vector<std::uint8_t> mBuffer;
    int mReadPosition = 0;
    int mWritePosition = 0;
  };

  // nodeSize below 2 is raised to 2, since a node must hold at least one byte.
  RWLockStream(int nodeSize, int cacheCount);
  explicit RWLockStream(std::string name);

  void Write(const std::uint8_t* bytes, int offset, int count);
  // Bytes read, at most count; 0 at once when nothing is queued.
  int Read(std::uint8_t* bytes, int offset, int count);
  std::int32_t Length() const;
  const std::string& Name() const { return mName; }

 private:
  using NodePtr = std::unique_ptr<RWLockNode>;
  NodePtr GainNode();
  void DiscardNode(NodePtr node);

  std::list<NodePtr> mBufferList;
  std::list<NodePtr> mCacheList;
  std::int32_t mLength = 0;
  int mCacheCount = kDefaultCacheCount;
  int mNodeSize = kDefaultNodeSize;
  mutable std::mutex mLockObject;
  std::string mName;
};

}  // namespace vh
