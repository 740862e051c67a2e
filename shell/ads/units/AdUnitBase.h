#pragma once
// One advert of one network unit, held by its advertiser in a slot (type, id) until it is
// renewed. Units are shared so that work posted from network threads can check they still live.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "platform/object/Ref.h"
#include "shell/ads/units/IAdInteractionListener.h"

namespace vh::ads {

class AdUnitManager;

class AdUnitBase : public std::enable_shared_from_this<AdUnitBase> {
 public:
  using Params = std::vector<std::any>;

  virtual ~AdUnitBase() = default;

  virtual int Id() const { return mId; }
  virtual void SetId(int value) { mId = value; }
  virtual int Type() const { return mType; }
  virtual void SetType(int value) { mType = value; }
  virtual const std::string& CodeId() const { return mCodeId; }
  virtual void SetCodeId(std::string value) { mCodeId = std::move(value); }
  virtual const std::string& UserId() const { return mUserId; }
  virtual void SetUserId(std::string value) { mUserId = std::move(value); }
  virtual bool IsReady() const { return mIsReady; }
  virtual void SetIsReady(bool value) { mIsReady = value; }
  virtual bool HasError() const { return mHasError; }
  virtual void SetHasError(bool value) { mHasError = value; }
  virtual float BuildTime() const { return mBuildTime; }
  virtual void SetBuildTime(float value) { mBuildTime = value; }
  // Real seconds since the advert loaded; 0 while it is not ready.
  virtual float HoldTime() const;

  virtual void Initial(IAdInteractionListener* listener, const std::string& userId, const std::string& codeId, int type, int id,
                       const Params& param);
  virtual bool Show() = 0;
  virtual void Release() = 0;

  // Set once its advertiser let go of it: its later reports are ignored.
  bool Dropped() const { return mDropped; }

 protected:
  IAdInteractionListener* Listener() const { return mListener.get(); }
  void DropListener() { mListener = nullptr; }

 private:
  int mId = 0;
  int mType = 0;
  std::string mCodeId;
  std::string mUserId;
  bool mIsReady = false;
  bool mHasError = false;
  float mBuildTime = 0.0f;
  engine::Ref<IAdInteractionListener> mListener;
  bool mDropped = false;

  friend class AdUnitManager;
};

}  // namespace vh::ads
