/*
 * Passes bytes from writer to reader through a list of fixed-size nodes, with the copying itself
 * done outside the lock. Write fills its own nodes first, then links them into the queue under
 * mLockObject. Read notes the queued nodes under the lock, copies from them, then locks again to
 * retire nodes and lower mLength. The lock guards both lists and mLength.
 */
#include "core/storage/RWLockStream.h"

#include <algorithm>
#include <cstring>

namespace vh {

RWLockStream::RWLockNode::RWLockNode(int size) : mBuffer(static_cast<std::size_t>(size)) {}

void RWLockStream::RWLockNode::Reset() {
  mReadPosition = 0;
  mWritePosition = 0;
}

int RWLockStream::RWLockNode::Write(const std::uint8_t* bytes, int offset, int count) {
  // The minus one leaves the last byte unused, so a node of size 4 holds 3 bytes. A node of size 1
  // would take nothing and the loop in RWLockStream::Write would never end, hence the minimum node
  // size of 2.
  int copied = std::min(count, static_cast<int>(mBuffer.size()) - mWritePosition - 1);
  if (copied <= 0) return 0;
  std::memcpy(mBuffer.data() + mWritePosition, bytes + offset, static_cast<std::size_t>(copied));
  mWritePosition += copied;
  return copied;
}

int RWLockStream::RWLockNode::Read(std::uint8_t* bytes, int offset, int count) {
  int copied = std::min(count, mWritePosition - mReadPosition);
  if (copied <= 0) return 0;
  std::memcpy(bytes + offset, mBuffer.data() + mReadPosition, static_cast<std::size_t>(copied));
  mReadPosition += copied;
  return copied;
}

RWLockStream::RWLockStream(int nodeSize, int cacheCount) : mCacheCount(cacheCount), mNodeSize(std::max(nodeSize, 2)) {}

RWLockStream::RWLockStream(std::string name) : mName(std::move(name)) {}

// Takes the lock itself, so it must not be called with the lock held. Spares are reset here, when
// reused, and a new node is allocated after the lock is released.
RWLockStream::NodePtr RWLockStream::GainNode() {
  {
    std::lock_guard lock(mLockObject);
    if (!mCacheList.empty()) {
      NodePtr node = std::move(mCacheList.front());
      mCacheList.pop_front();
      node->Reset();
      return node;
    }
  }
  return std::make_unique<RWLockNode>(mNodeSize);
}

// The caller must hold mLockObject, which is not recursive and so is not taken here. A node beyond
// mCacheCount is freed on return.
void RWLockStream::DiscardNode(NodePtr node) {
  if (static_cast<int>(mCacheList.size()) < mCacheCount) mCacheList.push_back(std::move(node));
}

void RWLockStream::Write(const std::uint8_t* bytes, int offset, int count) {
  std::list<NodePtr> local;
  int done = 0;
  while (done < count) {
    NodePtr node = GainNode();
    done += node->Write(bytes, offset + done, count - done);
    local.push_back(std::move(node));
  }
  std::lock_guard lock(mLockObject);
  // Splicing relinks the filled nodes without copying, and mLength grows under the same lock, so
  // the reader sees the whole write or none of it.
  mBufferList.splice(mBufferList.end(), local);
  mLength += count;
}

int RWLockStream::Read(std::uint8_t* bytes, int offset, int count) {
  int wanted = 0;
  std::vector<RWLockNode*> nodes;
  {
    std::lock_guard lock(mLockObject);
    wanted = std::min(count, mLength);
    if (wanted <= 0) return 0;
    // Queued nodes never change once queued and only this reader empties them, so the
    // copying below may run outside the lock.
    for (const NodePtr& node : mBufferList) nodes.push_back(node.get());
  }
  int copied = 0;
  std::size_t last = 0;
  for (std::size_t i = 0; i < nodes.size() && copied < wanted; ++i) {
    copied += nodes[i]->Read(bytes, offset + copied, wanted - copied);
    last = i;
  }
  std::lock_guard lock(mLockObject);
  // Stops before the last node touched, which may still hold unread bytes. With nodes of 3, 3 and
  // 1 bytes, reading 4 retires the first and leaves 2 bytes in the second. A last node that was
  // drained gives 0 bytes to the next Read and is retired then.
  for (std::size_t i = 0; i < last; ++i) {
    NodePtr node = std::move(mBufferList.front());
    mBufferList.pop_front();
    DiscardNode(std::move(node));
  }
  mLength -= copied;
  return copied;
}

std::int32_t RWLockStream::Length() const {
  std::lock_guard lock(mLockObject);
  return mLength;
}

}  // namespace vh
